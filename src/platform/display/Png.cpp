#include "platform/display/Png.h"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <csetjmp>
#include <cstring>
#include <utility>

#include "platform/display/Color.h"

namespace voidhop::png {
namespace {

// The pixels' own order in memory: 0xAARRGGBB as a 32-bit word.
constexpr bool LITTLE_ENDIAN_WORDS = std::endian::native == std::endian::little;
constexpr png_uint_32 WORD_ORDER = LITTLE_ENDIAN_WORDS ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;

constexpr std::string_view START{"\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16};
constexpr size_t SIGNATURE_BYTES = 8;
constexpr size_t CHUNK_FRAME_BYTES = 12;
constexpr size_t BIT_DEPTH_OFFSET = START.size() + 8;

std::uint32_t bigEndian(ByteView bytes) {
    return std::uint32_t{bytes[0]} << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
}

void putBigEndian(std::uint8_t* to, std::uint32_t value) {
    for (int byte = 0; byte < 4; ++byte) {
        to[byte] = static_cast<std::uint8_t>(value >> (24 - 8 * byte));
    }
}

/// Whether every chunk up to the end is whole and matches its checksum.
bool chunksAreIntact(ByteView file) {
    for (ByteView rest = file.subspan(SIGNATURE_BYTES); rest.size() >= CHUNK_FRAME_BYTES;) {
        const size_t length = bigEndian(rest);
        if (length > rest.size() - CHUNK_FRAME_BYTES) return false;
        const ByteView chunk = rest.subspan(4, 4 + length);
        if (crc32_z(0, chunk.data(), chunk.size()) != bigEndian(rest.subspan(8 + length))) {
            return false;
        }
        if (asText(chunk) == "IEND") return true;
        rest = rest.subspan(CHUNK_FRAME_BYTES + length);
    }
    return false;
}

bool isLetter(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

/// Whether unpacking the pixels reads the chunk: every critical one, and those that say how the
/// colours are meant. Texts, times, sizes and the like libpng would inflate and keep all the same.
/// libpng refuses a name that is not four letters, whatever its first byte says, so such a chunk
/// stays for it to refuse.
bool isRead(std::string_view name) {
    constexpr std::string_view COLOURS[] = {"tRNS", "gAMA", "sRGB", "cHRM", "iCCP", "sBIT"};
    constexpr std::uint8_t ANCILLARY = 0x20;
    return !(name[0] & ANCILLARY) || std::ranges::find(COLOURS, name) != std::end(COLOURS) ||
           !std::ranges::all_of(name, isLetter);
}

/// An empty chunk that no reader knows, and so passes over: ancillary, private, safe to copy.
constexpr std::string_view STAND_IN = "skIp";

/// libpng's reader of a file in memory, which says in libpng's words why it gave up.
class Reader {
public:
    explicit Reader(ByteView file) : rest_(file) {
        png_ = png_create_read_struct(PNG_LIBPNG_VER_STRING, this, &Reader::fail, &Reader::warn);
        if (png_) info_ = png_create_info_struct(png_);
        if (!info_) return;
        png_set_read_fn(png_, this, &Reader::read);
        png_set_user_limits(png_, BitmapData::MAX_SIDE, BitmapData::MAX_SIDE);
    }

    Reader(const Reader&) = delete;
    Reader& operator=(const Reader&) = delete;

    ~Reader() { png_destroy_read_struct(&png_, &info_, nullptr); }

    /// Runs some of libpng's steps: false if libpng gave up on the file in one of them. Nothing
    /// that `steps` makes may need to be destroyed, since a fault leaves them without unwinding.
    template <class Steps>
    bool run(Steps&& steps) {
        if (!info_) return false;
        if (setjmp(png_jmpbuf(png_))) return false;
        steps(png_, info_);
        return true;
    }

    /// The fault, after the first of the warnings that led to it.
    std::string problem() const {
        std::string problem;
        for (const std::string& warning : warnings_) problem += warning + "; ";
        if (warningsLeftOut_ > 0) {
            problem += "and " + std::to_string(warningsLeftOut_) + " more warnings; ";
        }
        return problem + (fault_.empty() ? "Out of memory" : fault_);
    }

private:
    /// A file may give a warning for each of millions of chunks, all of them alike.
    static constexpr size_t KEPT_WARNINGS = 4;

    static Reader& of(png_structp png) { return *static_cast<Reader*>(png_get_error_ptr(png)); }

    // No exception may pass through libpng, which is C: each ends in a refusal here.
    static void fail(png_structp png, png_const_charp message) noexcept {
        try {
            of(png).fault_ = message;
        } catch (...) {
            of(png).fault_.clear();
        }
        png_longjmp(png, 1);
    }

    // A warning alone refuses nothing, but says what made a later fault.
    static void warn(png_structp png, png_const_charp message) noexcept {
        Reader& reader = of(png);
        if (reader.warnings_.size() == KEPT_WARNINGS) {
            ++reader.warningsLeftOut_;
            return;
        }
        bool kept = true;
        try {
            reader.warnings_.emplace_back(message);
        } catch (...) {
            kept = false;
        }
        // Only once the exception is done with: a jump out of its handler would leave it behind.
        if (!kept) png_error(png, "Out of memory");
    }

    static void read(png_structp png, png_bytep to, size_t size) {
        ByteView& rest = static_cast<Reader*>(png_get_io_ptr(png))->rest_;
        if (size > rest.size()) png_error(png, "Read Error");
        std::memcpy(to, rest.data(), size);
        rest = rest.subspan(size);
    }

    ByteView rest_;
    png_structp png_ = nullptr;
    png_infop info_ = nullptr;
    std::vector<std::string> warnings_;
    size_t warningsLeftOut_ = 0;
    std::string fault_;
};

Inspection refused(std::string why) {
    return {std::nullopt, std::move(why)};
}

/// Every row in turn through one row's room, and what follows the rows.
bool readEveryRow(Reader& reader) {
    int passes = 1;
    png_uint_32 rows = 0;
    size_t rowBytes = 0;
    if (!reader.run([&](png_structp png, png_infop info) {
            passes = png_set_interlace_handling(png);
            png_read_update_info(png, info);
            rows = png_get_image_height(png, info);
            rowBytes = png_get_rowbytes(png, info);
        })) {
        return false;
    }
    std::vector<png_byte> row(rowBytes);
    return reader.run([&](png_structp png, png_infop) {
        for (png_uint_32 count = 0; count < passes * rows; ++count) {
            png_read_row(png, row.data(), nullptr);
        }
        png_read_end(png, nullptr);
    });
}

// libpng's simple reader takes a 16-bit file without a word on its colours as linear light, and
// scrambles the rows of an interlaced one. Read this way, a 16-bit file gives the colours that the
// same file with 8 bits gives, gamma and transparent colour included.
void unpackDeep(ByteView file, Dimensions size, BitmapData::Pixels& pixels) {
    Reader reader(file);
    const auto setUp = [&](png_structp png, png_infop info) {
        png_read_info(png, info);
        const int type = png_get_color_type(png, info);
        // A file without gamma is taken as sRGB, and every one is given in sRGB.
        png_set_alpha_mode_fixed(png, PNG_ALPHA_PNG, PNG_DEFAULT_sRGB);
        png_set_scale_16(png);
        png_set_expand(png);
        if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
        const bool opaque =
            !(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS);
        if constexpr (LITTLE_ENDIAN_WORDS) {
            png_set_bgr(png);
            if (opaque) png_set_filler(png, 0xFF, PNG_FILLER_AFTER);
        } else {
            png_set_swap_alpha(png);
            if (opaque) png_set_filler(png, 0xFF, PNG_FILLER_BEFORE);
        }
        png_set_interlace_handling(png);
        png_read_update_info(png, info);
        if (png_get_image_width(png, info) != static_cast<png_uint_32>(size.width) ||
            png_get_image_height(png, info) != static_cast<png_uint_32>(size.height) ||
            png_get_rowbytes(png, info) != sizeof(std::uint32_t) * size.width) {
            png_error(png, "The picture is not what it was");
        }
    };
    if (!reader.run(setUp)) return;

    std::vector<png_bytep> rows(size.height);
    for (int y = 0; y < size.height; ++y) {
        rows[y] = reinterpret_cast<png_bytep>(pixels.data() + static_cast<size_t>(y) * size.width);
    }
    if (!reader.run([&](png_structp png, png_infop) {
            png_read_image(png, rows.data());
            png_read_end(png, nullptr);
        })) {
        std::ranges::fill(pixels, 0);
    }
}

void unpackShallow(ByteView file, Dimensions size, BitmapData::Pixels& pixels) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return;
    if (image.width != static_cast<png_uint_32>(size.width) ||
        image.height != static_cast<png_uint_32>(size.height)) {
        png_image_free(&image);
        return;
    }
    image.format = WORD_ORDER;
    // Unpacked straight into place: no second copy of the picture is ever made.
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        std::ranges::fill(pixels, 0);
    }
}

}  // namespace

void leaveOutUnread(Bytes& file) {
    if (!asText(file).starts_with(START)) return;
    size_t from = SIGNATURE_BYTES, to = SIGNATURE_BYTES;
    bool standingIn = false, profileMet = false;
    while (file.size() - from >= CHUNK_FRAME_BYTES) {
        const ByteView rest = ByteView(file).subspan(from);
        const size_t length = bigEndian(rest);
        if (length > rest.size() - CHUNK_FRAME_BYTES) break;
        const size_t whole = CHUNK_FRAME_BYTES + length;
        // A copy, since the chunk's move or a stand-in may write over where its name was.
        std::array<char, 4> copied{};
        std::memcpy(copied.data(), rest.data() + 4, copied.size());
        const std::string_view name(copied.data(), copied.size());
        // A file names one colour profile. libpng inflates each later one all the same, though
        // none that it takes changes a pixel, and after one that it refuses it reads no more.
        const bool laterProfile = name == "iCCP" && std::exchange(profileMet, true);
        if (isRead(name) && !laterProfile) {
            if (to < from) std::memmove(file.data() + to, file.data() + from, whole);
            to += whole;
            standingIn = false;
        } else {
            // Whether it is intact is only known here, and a damaged file must still be refused.
            const ByteView named = rest.subspan(4, 4 + length);
            if (crc32_z(0, named.data(), named.size()) != bigEndian(rest.subspan(8 + length))) {
                break;
            }
            // A run of them becomes one stand-in rather than nothing, so that rows split by one
            // still do not join.
            if (!standingIn) {
                std::uint8_t* standIn = file.data() + to;
                const std::uint32_t crc = crc32_z(0, asBytes(STAND_IN).data(), STAND_IN.size());
                putBigEndian(standIn, 0);
                std::memcpy(standIn + 4, STAND_IN.data(), STAND_IN.size());
                putBigEndian(standIn + 8, crc);
                to += CHUNK_FRAME_BYTES;
                standingIn = true;
            }
        }
        from += whole;
        if (name == "IEND") break;
    }
    // What follows the end, or a chunk that is not whole, stays as it was.
    std::memmove(file.data() + to, file.data() + from, file.size() - from);
    file.resize(to + file.size() - from);
}

Inspection inspect(ByteView file, Check check) {
    if (!asText(file).starts_with(START)) return refused("Not a PNG file");
    if (!chunksAreIntact(file)) return refused("The file is cut short, or a chunk of it damaged");

    Reader reader(file);
    Dimensions size{};
    if (!reader.run([&](png_structp png, png_infop info) {
            png_read_info(png, info);
            size = {static_cast<int>(png_get_image_width(png, info)),
                    static_cast<int>(png_get_image_height(png, info))};
        })) {
        return refused(reader.problem());
    }
    if (check == Check::WHOLE && !readEveryRow(reader)) return refused(reader.problem());
    return {size, {}};
}

BitmapData::Pixels unpack(ByteView file, Dimensions size) {
    BitmapData::Pixels pixels(static_cast<size_t>(size.width) * size.height);
    const bool deep = file.size() > BIT_DEPTH_OFFSET && file[BIT_DEPTH_OFFSET] == 16;
    (deep ? unpackDeep : unpackShallow)(file, size, pixels);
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
