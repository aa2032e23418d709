#pragma once

#include "platform/core/Bytes.h"

/// Streams in the zlib format (RFC 1950). Failures throw `std::runtime_error` with the reason.
namespace voidhop {

enum class Compression {
    /// Only wraps the bytes, so that inflating them is a plain copy.
    NONE,
    BEST,
};

Bytes deflateBytes(ByteView bytes, Compression compression = Compression::BEST);

/// A stream can grow a thousandfold, so one that holds more than `maxSize` bytes is refused.
Bytes inflateBytes(ByteView stream, std::size_t maxSize);

}  // namespace voidhop
