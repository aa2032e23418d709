#pragma once

#include "platform/core/Bytes.h"

/// Streams in the zlib format (RFC 1950). Failures throw `std::runtime_error` with the reason.
namespace voidhop {

Bytes deflateBytes(ByteView bytes);

/// A stream can grow a thousandfold, so one that holds more than `maxSize` bytes is refused.
Bytes inflateBytes(ByteView stream, std::size_t maxSize);

}  // namespace voidhop
