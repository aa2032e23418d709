/*
 * Packs bytes into zlib streams and unpacks them again. Packing allots the worst-case size at
 * once, whereas unpacking doesn't know the size and grows its buffer step by step up to a limit.
 */
#include "platform/core/Zlib.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <memory>
#include <stdexcept>

namespace voidhop {

Bytes deflateBytes(ByteView bytes) {
    // `size` goes in as the room available and comes out as the bytes written.
    uLongf size = compressBound(bytes.size());
    Bytes stream(size);
    const int status =
        compress2(stream.data(), &size, bytes.data(), bytes.size(), Z_BEST_COMPRESSION);
    if (status != Z_OK) throw std::runtime_error(zError(status));
    stream.resize(size);
    return stream;
}

Bytes inflateBytes(ByteView stream, std::size_t maxSize) {
    z_stream inflater{.next_in = stream.data(), .avail_in = static_cast<uInt>(stream.size())};
    if (inflateInit(&inflater) != Z_OK) throw std::runtime_error("out of memory");
    // Frees zlib's state on every way out, the throws below included.
    const std::unique_ptr<z_stream, decltype(&inflateEnd)> cleanUp(&inflater, inflateEnd);

    // A stream that is only wrapped fits the first guess, and is never moved.
    Bytes bytes;
    int status = Z_OK;
    for (std::size_t room = stream.size() + 1; status == Z_OK; room *= 2) {
        // One byte beyond the limit tells a stream that is too long from one that just fits. With
        // 10 bytes of input and a limit of 100, the room goes 11, 22, 44, 88, 101.
        bytes.resize(std::min(room, maxSize + 1));
        // Set anew each round, as resizing may have moved the buffer; `total_out` marks where to
        // go on.
        inflater.next_out = bytes.data() + inflater.total_out;
        inflater.avail_out = static_cast<uInt>(bytes.size() - inflater.total_out);
        status = inflate(&inflater, Z_NO_FLUSH);
        if (inflater.total_out > maxSize) throw std::runtime_error("too much data");
        // Room left over without the end being reached means that the input ran out.
        if (status == Z_OK && inflater.avail_out > 0) throw std::runtime_error("end of data");
    }
    if (status == Z_BUF_ERROR) throw std::runtime_error("end of data");
    if (status != Z_STREAM_END) {
        throw std::runtime_error(inflater.msg ? inflater.msg : zError(status));
    }

    bytes.resize(inflater.total_out);
    if (bytes.size() > stream.size()) bytes.shrink_to_fit();
    return bytes;
}

}  // namespace voidhop
