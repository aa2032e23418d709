#include "platform/display/Png.h"

#include <SDL_image.h>
#include <zlib.h>

#include "platform/display/Color.h"

namespace voidhop::png {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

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
    const Surface image(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), true,
                         "PNG"),
        SDL_FreeSurface);
    const Surface target(
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.width, size.height, 32,
                                           size.width * 4, SDL_PIXELFORMAT_ARGB8888),
        SDL_FreeSurface);
    if (!image || !target) return pixels;

    SDL_SetSurfaceBlendMode(image.get(), SDL_BLENDMODE_NONE);
    SDL_BlitSurface(image.get(), nullptr, target.get(), nullptr);
    for (std::uint32_t& pixel : pixels) pixel = premultiplied(pixel);
    return pixels;
}

bool save(const BitmapData& bitmap, const std::filesystem::path& file) {
    const Surface surface(SDL_CreateRGBSurfaceWithFormat(0, bitmap.width(), bitmap.height(), 32,
                                                         SDL_PIXELFORMAT_ARGB8888),
                          SDL_FreeSurface);
    if (!surface) return false;
    auto* pixel = static_cast<std::uint32_t*>(surface->pixels);
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) *pixel++ = bitmap.pixel(x, y);
    }
    return IMG_SavePNG(surface.get(), file.c_str()) == 0;
}

}  // namespace voidhop::png
