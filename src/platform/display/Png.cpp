#include "platform/display/Png.h"

#include <png.h>
#include <zlib.h>

#include <bit>

#include "platform/display/Color.h"

namespace voidhop::png {
namespace {

// The pixels' own order in memory: 0xAARRGGBB as a 32-bit word.
constexpr png_uint_32 WORD_ORDER =
    std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

std::uint32_t bigEndian(ByteView bytes) {
    return std::uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

}  // namespace

std::optional<Dimensions> inspect(ByteView file) {
    constexpr std::string_view START{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
    constexpr size_t SIGNATURE_BYTES = 8;
    constexpr size_t CHUNK_FRAME_BYTES = 12;
    if (!asText(file).starts_with(START)) return std::nullopt;

    for (ByteView rest = file.subspan(SIGNATURE_BYTES); rest.size() >= CHUNK_FRAME_BYTES;) {
        const size_t length = bigEndian(rest);
        if (length > rest.size() - CHUNK_FRAME_BYTES) break;
        const ByteView chunk = rest.subspan(4, 4 + length);
        if (crc32_z(0, chunk.data(), chunk.size()) != bigEndian(rest.subspan(8 + length))) break;
        if (asText(chunk) == "IEND") {
            const std::uint32_t width = bigEndian(file.subspan(START.size()));
            const std::uint32_t height = bigEndian(file.subspan(START.size() + 4));
            if (std::max(width, height) > 4 * BitmapData::MAX_SIDE) break;
            return Dimensions{static_cast<int>(width), static_cast<int>(height)};
        }
        rest = rest.subspan(CHUNK_FRAME_BYTES + length);
    }
    return std::nullopt;
}

BitmapData::Pixels unpack(ByteView file, Dimensions size) {
    BitmapData::Pixels pixels(static_cast<size_t>(size.width) * size.height);
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return pixels;
    if (image.width != static_cast<png_uint_32>(size.width) ||
        image.height != static_cast<png_uint_32>(size.height)) {
        png_image_free(&image);
        return pixels;
    }
    image.format = WORD_ORDER;
    // Unpacked straight into place: no second copy of the picture is ever made.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::ranges::fill(pixels, 0);
        return pixels;
    }
    for (std::uint32_t& pixel : pixels) pixel = premultiplied(pixel);
    return pixels;
}

bool save(const BitmapData& bitmap, const std::filesystem::path& file) {
    std::vector<std::uint32_t> words;
    words.reserve(static_cast<size_t>(bitmap.width()) * bitmap.height());
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) words.push_back(bitmap.pixel(x, y));
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(bitmap.width());
    image.height = static_cast<png_uint_32>(bitmap.height());
    image.format = WORD_ORDER;
    return png_image_write_to_file(&image, file.c_str(), 0, words.data(), 0, nullptr) != 0;
}

}  // namespace voidhop::png
