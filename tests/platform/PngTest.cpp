#include <gmock/gmock.h>
#include <png.h>
#include <zlib.h>

#include <malloc.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <fstream>
#include <functional>
#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/Color.h"
#include "platform/display/Png.h"

namespace voidhop {
namespace {

using namespace testing;
using namespace std::string_literals;

enum ColorType { GREY = 0, RGB = 2, PALETTE = 3, GREY_ALPHA = 4, RGBA = 6 };
enum class Colours { UNSAID, GAMMA_OF_SRGB, LINEAR, SRGB };

constexpr int CHANNELS[] = {1, 0, 3, 1, 2, 0, 4};
constexpr int WIDTH = 13, HEIGHT = 9;

/// A picture as its file describes it, and the file written from it.
struct Picture {
    ColorType type;
    int depth;
    bool transparentColour = false;
    bool interlaced = false;
    Colours colours = Colours::UNSAID;
    /// Every sample of every row, at most `1 << depth` - 1.
    std::vector<int> samples = {};

    int channels() const { return CHANNELS[type]; }
};

void putBigEndian(std::string& to, std::uint32_t value, int bytes = 4) {
    for (int byte = bytes - 1; byte >= 0; --byte) to += static_cast<char>(value >> (8 * byte));
}

std::string chunk(std::string_view name, const std::string& content) {
    std::string framed;
    putBigEndian(framed, content.size());
    const std::string named = std::string(name) + content;
    framed += named;
    putBigEndian(framed, crc32(0, reinterpret_cast<const Bytef*>(named.data()), named.size()));
    return framed;
}

std::string deflated(const std::string& raw) {
    uLongf size = compressBound(raw.size());
    std::string packed(size, '\0');
    compress(reinterpret_cast<Bytef*>(packed.data()), &size,
             reinterpret_cast<const Bytef*>(raw.data()), raw.size());
    packed.resize(size);
    return packed;
}

/// The rows of the pixels whose columns and rows are in steps from a start, each after its filter.
std::string rowsOf(const Picture& picture, int x0, int y0, int dx, int dy) {
    std::string rows;
    for (int y = y0; y < HEIGHT; y += dy) {
        rows += '\0';
        int bits = 0, filled = 0;
        for (int x = x0; x < WIDTH; x += dx) {
            for (int c = 0; c < picture.channels(); ++c) {
                const int sample = picture.samples[(y * WIDTH + x) * picture.channels() + c];
                if (picture.depth == 16) {
                    putBigEndian(rows, sample, 2);
                } else if (picture.depth == 8) {
                    rows += static_cast<char>(sample);
                } else {
                    bits = bits << picture.depth | sample;
                    if ((filled += picture.depth) == 8) rows += static_cast<char>(bits);
                    if (filled == 8) bits = filled = 0;
                }
            }
        }
        if (filled > 0) rows += static_cast<char>(bits << (8 - filled));
    }
    return x0 < WIDTH && y0 < HEIGHT ? rows : "";
}

std::string imageData(const Picture& picture) {
    if (!picture.interlaced) return rowsOf(picture, 0, 0, 1, 1);
    constexpr int PASSES[7][4] = {{0, 0, 8, 8}, {4, 0, 8, 8}, {0, 4, 4, 8}, {2, 0, 4, 4},
                                  {0, 2, 2, 4}, {1, 0, 2, 2}, {0, 1, 1, 2}};
    std::string data;
    for (const auto& [x0, y0, dx, dy] : PASSES) data += rowsOf(picture, x0, y0, dx, dy);
    return data;
}

std::string header(int width, int height, int depth, int type, bool interlaced) {
    std::string fields;
    putBigEndian(fields, width);
    putBigEndian(fields, height);
    fields +=
        {static_cast<char>(depth), static_cast<char>(type), 0, 0, static_cast<char>(interlaced)};
    return "\x89PNG\r\n\x1A\n" + chunk("IHDR", fields);
}

std::string fileOf(const Picture& picture, const std::string& data) {
    std::string file = header(WIDTH, HEIGHT, picture.depth, picture.type, picture.interlaced);
    if (picture.colours == Colours::SRGB) file += chunk("sRGB", "\0"s);
    if (picture.colours != Colours::UNSAID) {
        std::string gamma;
        putBigEndian(gamma, picture.colours == Colours::LINEAR ? 100000 : 45455);
        file += chunk("gAMA", gamma);
    }
    const int maximum = (1 << picture.depth) - 1;
    if (picture.type == PALETTE) {
        std::string palette, alphas;
        for (int entry = 0; entry <= maximum; ++entry) {
            palette += {static_cast<char>(entry * 37), static_cast<char>(255 - entry * 11),
                        static_cast<char>(entry * 101)};
            alphas += static_cast<char>(entry * 73);
        }
        file += chunk("PLTE", palette);
        if (picture.transparentColour) file += chunk("tRNS", alphas.substr(0, 3));
    } else if (picture.transparentColour) {
        // The colour of the first pixel, so that it is met.
        std::string colour;
        for (int c = 0; c < picture.channels(); ++c) putBigEndian(colour, picture.samples[c], 2);
        file += chunk("tRNS", colour);
    }
    return file + chunk("IDAT", deflated(data)) + chunk("IEND", "");
}

std::string fileOf(const Picture& picture) {
    return fileOf(picture, imageData(picture));
}

Picture withSamples(Picture picture) {
    std::uint32_t seed = 12345;
    picture.samples.resize(WIDTH * HEIGHT * picture.channels());
    for (int& sample : picture.samples) {
        seed = seed * 1103515245 + 12345;
        sample = static_cast<int>(seed >> 16) & ((1 << picture.depth) - 1);
    }
    return picture;
}

/// The same picture with 16 bits a sample.
Picture deepened(Picture picture) {
    picture.depth = 16;
    for (int& sample : picture.samples) sample *= 257;
    return picture;
}

std::string describe(const Picture& p) {
    return "type " + std::to_string(p.type) + ", " + std::to_string(p.depth) + " bits" +
           (p.transparentColour ? ", tRNS" : "") + (p.interlaced ? ", interlaced" : "") +
           ", colours " + std::to_string(static_cast<int>(p.colours));
}

/// Every kind of file that a picture may come in, with the bit depths its type allows.
std::vector<Picture> everyKind(bool deepOnly) {
    const std::pair<ColorType, std::vector<int>> depths[] = {
        {GREY, {1, 2, 4, 8}}, {RGB, {8}}, {PALETTE, {1, 2, 4, 8}}, {GREY_ALPHA, {8}}, {RGBA, {8}}};
    std::vector<Picture> kinds;
    for (const auto& [type, allowed] : depths) {
        if (deepOnly && type == PALETTE) continue;
        for (const int depth : deepOnly ? std::vector{8} : allowed) {
            for (const bool transparent : {false, true}) {
                if (transparent && (type & 4)) continue;
                for (const bool interlaced : {false, true}) {
                    for (const auto colours : {Colours::UNSAID, Colours::GAMMA_OF_SRGB,
                                               Colours::LINEAR, Colours::SRGB}) {
                        kinds.push_back(
                            withSamples({type, depth, transparent, interlaced, colours}));
                    }
                }
            }
        }
    }
    return kinds;
}

Bytes bytesOf(const std::string& file) {
    return Bytes(file.begin(), file.end());
}

/// The pixels, multiplied by alpha, as libpng's simple reader gives them.
BitmapData::Pixels bySimpleReader(const std::string& file) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    EXPECT_TRUE(png_image_begin_read_from_memory(&image, file.data(), file.size()));
    image.format = std::endian::native == std::endian::little ? PNG_FORMAT_BGRA : PNG_FORMAT_ARGB;
    BitmapData::Pixels pixels(image.width * image.height);
    EXPECT_TRUE(png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr));
    for (std::uint32_t& pixel : pixels) pixel = premultiplied(pixel);
    return pixels;
}

BitmapData::Pixels decoded(const std::string& file) {
    const auto bitmap = BitmapData::decode(bytesOf(file));
    if (!bitmap) return {};
    return *bitmap->pixels();
}

/// The most that a channel of one pixel differs from the other's.
int farthest(const BitmapData::Pixels& one, const BitmapData::Pixels& other) {
    if (one.size() != other.size()) return 256;
    int most = 0;
    for (size_t at = 0; at < one.size(); ++at) {
        for (const int shift : {0, 8, 16, 24}) {
            most = std::max(most, std::abs(static_cast<int>(one[at] >> shift & 0xFF) -
                                           static_cast<int>(other[at] >> shift & 0xFF)));
        }
    }
    return most;
}

/// The file's chunks, each whole with its frame, after the signature.
std::vector<std::string> chunksOf(const std::string& file) {
    std::vector<std::string> chunks;
    for (size_t at = 8; at < file.size();) {
        const auto byte = [&](size_t i) {
            return std::uint32_t{static_cast<std::uint8_t>(file[i])};
        };
        const size_t length =
            byte(at) << 24 | byte(at + 1) << 16 | byte(at + 2) << 8 | byte(at + 3);
        chunks.push_back(file.substr(at, 12 + length));
        at += 12 + length;
    }
    return chunks;
}

/// The same file with chunks that say nothing of its pixels: texts and a profile of the device's
/// own before its colours, and more after its pixels.
std::string withChunksUnread(const Picture& picture, const std::string& file) {
    const std::string background = picture.type == PALETTE ? "\1"s
                                   : picture.type & 2      ? std::string(6, '\3')
                                                           : "\0\2"s;
    const std::string before = chunk("tEXt", "Title\0Dust"s) +
                               chunk("zTXt", "Comment\0\0"s + deflated("made by hand")) +
                               chunk("iTXt", "Author\0\0\0\0\0Hop"s) +
                               chunk("pHYs", std::string(9, '\1')) + chunk("prIv", "own");
    const std::string after = chunk("tIME", "\7\xDC\3\5\x09\7\2"s) + chunk("tEXt", "a\0b"s);
    const std::vector<std::string> chunks = chunksOf(file);
    std::string changed = file.substr(0, 8) + chunks[0] + before;
    for (size_t i = 1; i < chunks.size(); ++i) {
        if (chunks[i].substr(4, 4) == "IDAT") changed += chunk("bKGD", background);
        if (chunks[i].substr(4, 4) == "IEND") changed += after;
        changed += chunks[i];
    }
    return changed;
}

/// A text that inflates to just under what libpng takes of one chunk.
const std::string& hugeText() {
    static const std::string text =
        chunk("zTXt", "Comment\0\0"s + deflated(std::string(7'900'000, 'a')));
    return text;
}

std::optional<long> statusKib(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with(field + ":")) return std::stol(line.substr(field.size() + 1));
    }
    return std::nullopt;
}

/// How far the peak of resident memory rises over what is resident when `work` begins, in MiB.
std::optional<double> peakRiseMib(const std::function<void()>& work) {
    // Gives back what earlier work freed, which `work` would otherwise reuse unseen, and sets the
    // peak back to what is resident then.
    malloc_trim(0);
    if (!(std::ofstream("/proc/self/clear_refs") << "5" << std::flush)) return std::nullopt;
    const auto before = statusKib("VmHWM");
    work();
    const auto after = statusKib("VmHWM");
    if (!before || !after) return std::nullopt;
    return (*after - *before) / 1024.0;
}

TEST(Png, UnpacksEveryKindOfFileWithUpTo8BitsAsLibpngsSimpleReaderDoes) {
    for (const Picture& picture : everyKind(false)) {
        const std::string file = fileOf(picture);
        EXPECT_EQ(decoded(file), bySimpleReader(file)) << describe(picture);
    }
}

TEST(Png, UnpacksA16BitFileAsTheSameFileWith8Bits) {
    for (const Picture& picture : everyKind(true)) {
        const Picture deep = deepened(picture);
        EXPECT_LE(farthest(decoded(fileOf(deep)), bySimpleReader(fileOf(picture))), 1)
            << describe(deep);
    }
    Picture grey{GREY, 16};
    grey.samples.assign(WIDTH * HEIGHT, 32768);
    EXPECT_EQ(BitmapData::decode(bytesOf(fileOf(grey)))->pixel(3, 4), 0xFF808080);
}

TEST(Png, RefusesADamagedFileInLibpngsWords) {
    const Picture picture = withSamples({RGB, 8});
    const std::string data = imageData(picture);
    std::string badChecksum = deflated(data);
    badChecksum.back() ^= 1;
    // Its one block is of a kind that does not exist.
    const std::string badBlock = "\x78\x9C\x07\x00\x00\x00"s;
    const std::string oneRow = data.substr(0, 1 + 3 * WIDTH);
    const std::string intact = fileOf(picture);
    auto withoutData = [&](int width, int height) {
        return header(width, height, 8, RGB, false) + chunk("IDAT", deflated(oneRow)) +
               chunk("IEND", "");
    };
    struct Damaged {
        std::string file;
        std::string refusal;
    };
    std::vector<Damaged> damaged = {
        {header(WIDTH, HEIGHT, 7, RGB, false) + intact.substr(33), "Invalid bit depth in IHDR"},
        {header(WIDTH, HEIGHT, 8, 5, false) + intact.substr(33), "Invalid color type in IHDR"},
        {fileOf(picture, data.substr(0, data.size() / 2)), "Not enough image data"},
        {header(WIDTH, HEIGHT, 8, RGB, false) + chunk("IDAT", badChecksum) + chunk("IEND", ""),
         "IDAT: incorrect data check"},
        {header(WIDTH, HEIGHT, 8, RGB, false) + chunk("IDAT", badBlock) + chunk("IEND", ""),
         "IDAT: invalid block type"},
        {intact.substr(0, intact.size() - 13), "The file is cut short"},
        {"GIF89a", "Not a PNG file"},
        // Some 70 bytes that would make the game reserve a gigabyte, or 64 MiB, for pixels.
        {withoutData(16384, 16384), "Image width exceeds user limit in IHDR"},
        {withoutData(BitmapData::MAX_SIDE, BitmapData::MAX_SIDE), "Not enough image data"},
    };
    // Left out as unread, a chunk must still be whole, and rows that it cuts in two still fail.
    std::string damagedText = chunk("tEXt", "Title\0Dust"s);
    damagedText.back() ^= 1;
    const std::vector<std::string> chunks = chunksOf(intact);
    damaged.push_back({intact.substr(0, 8) + chunks[0] + damagedText + chunks[1] + chunks[2],
                       "The file is cut short, or a chunk of it damaged"});
    // Its first letter would let a reader pass over it, but a name must be four letters.
    damaged.push_back(
        {intact.substr(0, 8) + chunks[0] + chunk("ab1d", "own") + chunks[1] + chunks[2],
         "invalid chunk type"});
    const std::string rows = deflated(data);
    damaged.push_back({header(WIDTH, HEIGHT, 8, RGB, false) + chunk("IDAT", rows.substr(0, 40)) +
                           chunk("tEXt", "Title\0Dust"s) + chunk("IDAT", rows.substr(40)) +
                           chunk("IEND", ""),
                       "Not enough image data"});
    for (const auto& [file, refusal] : damaged) {
        std::string said;
        EXPECT_FALSE(BitmapData::decode(bytesOf(file), &said)) << refusal;
        EXPECT_THAT(said, HasSubstr(refusal));
    }
    EXPECT_TRUE(BitmapData::decode(bytesOf(intact)));
}

TEST(Png, UnpacksAFileTheSameWhateverChunksItHasThatSayNothingOfItsPixels) {
    for (const Picture& picture : everyKind(false)) {
        const std::string file = fileOf(picture);
        EXPECT_EQ(decoded(withChunksUnread(picture, file)), decoded(file)) << describe(picture);
    }
    for (const Picture& picture : everyKind(true)) {
        const std::string file = fileOf(deepened(picture));
        EXPECT_EQ(decoded(withChunksUnread(picture, file)), decoded(file)) << describe(picture);
    }
}

/// How far the peak of resident memory rises while a file from outside is read, and then while its
/// pixels are unpacked, which must be those of `plain`; none where the system does not say.
std::optional<std::pair<double, double>> peakRisesOfDecoding(const std::string& file,
                                                             const std::string& plain) {
    std::shared_ptr<BitmapData> bitmap;
    const auto reading = peakRiseMib([&] { bitmap = BitmapData::decode(bytesOf(file)); });
    if (!reading) return std::nullopt;
    if (!bitmap) {
        ADD_FAILURE() << "the file is refused";
        return std::pair{*reading, 0.0};
    }
    BitmapData::Pixels pixels;
    const auto unpacking = peakRiseMib([&] { pixels = *bitmap->pixels(); });
    EXPECT_EQ(pixels, decoded(plain));
    return std::pair{*reading, unpacking.value_or(0.0)};
}

TEST(Png, InflatesNoTextOfAFileFromOutsideToReadOrUnpackIt) {
    for (const int depth : {8, 16}) {
        const Picture picture = withSamples({RGB, 8});
        const std::string plain = fileOf(depth == 16 ? deepened(picture) : picture);
        std::vector<std::string> chunks = chunksOf(plain);
        // Kept by libpng as they come before the pixels: 8 MB each.
        for (int text = 0; text < 6; ++text) chunks.insert(chunks.begin() + 1, hugeText());
        std::string file = plain.substr(0, 8);
        for (const std::string& each : chunks) file += each;

        const auto rises = peakRisesOfDecoding(file, plain);
        if (!rises) GTEST_SKIP() << "The system does not say how much memory is resident";
        const auto [reading, unpacking] = *rises;
        EXPECT_LT(reading, 8) << depth << " bits";
        EXPECT_LT(unpacking, 8) << depth << " bits";
    }
}

/// A colour profile of a monitor in RGB that libpng takes, or one it refuses.
enum class Profile { TAKEN, OTHER_TAKEN, OF_GREY, CUT_SHORT };

std::string profileChunk(Profile kind, size_t size = 3001) {
    std::string length;
    putBigEndian(length, size);
    std::string body(size, '\0');
    body.replace(0, 4, length);
    body.replace(8, 4, "\2\x10\0\0"s);
    body.replace(12, 4, "mntr");
    body.replace(16, 4, kind == Profile::OF_GREY ? "GRAY" : "RGB ");
    body.replace(20, 4, "XYZ ");
    body.replace(36, 4, "acsp");
    body[67] = kind == Profile::OTHER_TAKEN ? 1 : 0;
    std::string whitePoint;
    for (const std::uint32_t value : {63190, 65536, 54061}) putBigEndian(whitePoint, value);
    body.replace(68, 12, whitePoint);
    // No tags, and bytes after them that no reader looks at, so that the half of it is past them.
    for (size_t at = 132; at < size; ++at) body[at] = static_cast<char>(at * 31);
    std::string packed = deflated(body);
    if (kind == Profile::CUT_SHORT) packed.resize(packed.size() / 2);
    return chunk("iCCP", "Monitor\0\0"s + packed);
}

/// The picture's file with these chunks between its header and its pixels.
std::string withChunksBefore(const std::string& plain, const std::vector<std::string>& added) {
    const std::vector<std::string> chunks = chunksOf(plain);
    std::string file = plain.substr(0, 8) + chunks[0];
    for (const std::string& each : added) file += each;
    for (size_t i = 1; i < chunks.size(); ++i) file += chunks[i];
    return file;
}

std::vector<std::string> profilesOf(const std::string& file) {
    std::vector<std::string> profiles;
    for (const std::string& each : chunksOf(file)) {
        if (each.substr(4, 4) == "iCCP") profiles.push_back(each);
    }
    return profiles;
}

std::string linearGamma() {
    std::string gamma;
    putBigEndian(gamma, 100000);
    return chunk("gAMA", gamma);
}

TEST(Png, KeepsTheFirstOfSeveralProfilesAndUnpacksTheFileAsLibpngDoesTheWholeOne) {
    const std::string taken = profileChunk(Profile::TAKEN),
                      other = profileChunk(Profile::OTHER_TAKEN, 5003),
                      grey = profileChunk(Profile::OF_GREY), cut = profileChunk(Profile::CUT_SHORT),
                      sRgb = chunk("sRGB", "\0"s), gamma = linearGamma();
    // libpng reads a profile after one that it took, but none after one that it refused or after
    // sRGB. No profile that it takes changes a pixel; one that it refuses lets a later gamma go.
    const std::vector<std::string> files[] = {
        {taken, other},       {taken, taken},       {other, taken, gamma}, {gamma, taken, other},
        {sRgb, taken, other}, {taken, other, sRgb}, {cut, taken, gamma},   {grey, taken, gamma},
        {grey, gamma, other}, {taken, gamma, cut},  {taken, other, grey},  {sRgb, cut, gamma},
    };
    for (const int depth : {8, 16}) {
        const Picture picture = withSamples({RGB, 8});
        const std::string plain = fileOf(depth == 16 ? deepened(picture) : picture);
        for (size_t which = 0; which < std::size(files); ++which) {
            const std::string file = withChunksBefore(plain, files[which]);
            // `unpack` alone reads the whole file, every profile in it.
            EXPECT_EQ(decoded(file), png::unpack(bytesOf(file), {WIDTH, HEIGHT}))
                << depth << " bits, file " << which;
            Bytes kept = bytesOf(file);
            png::leaveOutUnread(kept);
            const std::vector<std::string> left = profilesOf({kept.begin(), kept.end()});
            EXPECT_TRUE(left == std::vector{profilesOf(file).front()})
                << left.size() << " profiles left, " << depth << " bits, file " << which;
        }
        // The refused profile is what keeps the gamma from the pixels.
        EXPECT_NE(decoded(withChunksBefore(plain, {cut, taken, gamma})),
                  decoded(withChunksBefore(plain, {taken, gamma})));
        // Where libpng took the first profile, refused a later one and then let a gamma go, the
        // gamma now holds, as it does for a file of one profile.
        EXPECT_EQ(decoded(withChunksBefore(plain, {taken, cut, gamma})),
                  decoded(withChunksBefore(plain, {taken, gamma})));
    }
}

/// Names that are not four letters, with an odd byte of every kind in the letter that says whether
/// a reader may pass over the chunk or in another, and letters with the reserved one in lower case.
std::vector<std::string> oddNames() {
    std::vector<std::string> names = {"abcd", "ABcD"};
    for (const char odd : {'1', '!', ' ', '[', '`', '{', '\0', '\x80', '\xE1', '\xFF'}) {
        for (const size_t at : {0, 2}) {
            std::string name = "abCd";
            name[at] = odd;
            names.push_back(name);
        }
    }
    return names;
}

TEST(Png, TakesOrRefusesAFileWithAChunkOfAnyNameAsLibpngDoesTheWholeFile) {
    for (const int depth : {8, 16}) {
        const Picture picture = withSamples({RGB, 8});
        const std::string plain = fileOf(depth == 16 ? deepened(picture) : picture);
        const std::vector<std::string> chunks = chunksOf(plain);
        for (const std::string& name : oddNames()) {
            const std::string odd = chunk(name, "own");
            // Before the pixels, after them, and after the end, where libpng reads no more.
            const std::string files[] = {
                withChunksBefore(plain, {odd}),
                plain.substr(0, 8) + chunks[0] + chunks[1] + odd + chunks[2], plain + odd};
            for (size_t place = 0; place < std::size(files); ++place) {
                const Bytes whole = bytesOf(files[place]);
                const png::Inspection byLibpng = png::inspect(whole, png::Check::WHOLE);
                std::string said;
                const auto bitmap = BitmapData::decode(whole, &said);
                const std::string where = PrintToString(name) + " in place " +
                                          std::to_string(place) + ", " + std::to_string(depth) +
                                          " bits";
                EXPECT_EQ(bitmap != nullptr, byLibpng.size.has_value()) << where;
                EXPECT_EQ(said, byLibpng.refusal) << where;
                if (bitmap && byLibpng.size) {
                    EXPECT_EQ(*bitmap->pixels(), png::unpack(whole, *byLibpng.size)) << where;
                }
            }
        }
    }
}

TEST(Png, LeavesWhatFollowsTheEndOfAFileAsItWas) {
    const std::string plain = fileOf(withSamples({RGB, 8}));
    const std::string end = chunksOf(plain).back();
    const std::string beforeEnd = plain.substr(0, plain.size() - end.size());
    // Left out, a chunk of 1 to 7 bytes moves the end back onto where the end's own name was read.
    std::vector<std::string> leftOut = {chunk("tIME", "\7\xDC\3\5\x09\7\2"s)};
    for (size_t length = 0; length <= 8; ++length) {
        leftOut.push_back(chunk("prIv", std::string(length, 'x')));
    }
    const std::string after = chunk("tEXt", "a\0b"s) + "and more";
    for (const std::string& each : leftOut) {
        Bytes file = bytesOf(beforeEnd + each + end + after);
        png::leaveOutUnread(file);
        const std::string kept(file.begin(), file.end());
        EXPECT_TRUE(kept.starts_with(beforeEnd)) << each.size() - 12 << " bytes left out";
        EXPECT_EQ(kept.substr(beforeEnd.size()), chunk("skIp", "") + end + after)
            << each.size() - 12 << " bytes left out";
    }
}

TEST(Png, InflatesOneColourProfileOfAFileFromOutsideToReadOrUnpackIt) {
    for (const int depth : {8, 16}) {
        const Picture picture = withSamples({RGB, 8});
        const std::string plain = fileOf(depth == 16 ? deepened(picture) : picture);
        // Each inflates to 8 MB, just under what libpng takes of one chunk.
        const std::string huge = profileChunk(Profile::TAKEN, 7'900'000);
        const std::vector<std::string> profiles(12, huge);
        const std::string file = withChunksBefore(plain, profiles);

        const auto rises = peakRisesOfDecoding(file, plain);
        if (!rises) GTEST_SKIP() << "The system does not say how much memory is resident";
        const auto [reading, unpacking] = *rises;
        // libpng keeps the one profile it reads, and holds no second beside it.
        const double profileMib = 7.9e6 / (1 << 20);
        EXPECT_LT(reading, 1.5 * profileMib) << depth << " bits";
        EXPECT_LT(unpacking, 1.5 * profileMib) << depth << " bits";
    }
}

/// A file that warns once for each of its colour chunks after the first, then has too few rows.
std::string warningOverAndOver(int chunks) {
    const Picture picture = withSamples({RGB, 8});
    std::string gamma;
    putBigEndian(gamma, 45455);
    const std::string oneGamma = chunk("gAMA", gamma);
    std::string file = header(WIDTH, HEIGHT, 8, RGB, false);
    file.reserve(file.size() + chunks * oneGamma.size() + 1000);
    for (int i = 0; i < chunks; ++i) file += oneGamma;
    return file + chunk("IDAT", deflated(imageData(picture).substr(0, 1 + 3 * WIDTH))) +
           chunk("IEND", "");
}

TEST(Png, RefusesAFileOfAMillionWarningsWithTheFirstFewAndACount) {
    std::string said;
    EXPECT_FALSE(BitmapData::decode(bytesOf(warningOverAndOver(200'000)), &said));
    EXPECT_EQ(said,
              "gAMA: duplicate; gAMA: duplicate; gAMA: duplicate; gAMA: duplicate; and 199995 more "
              "warnings; Not enough image data");
}

#ifndef __SANITIZE_ADDRESS__
TEST(Png, RefusesAFileOfMillionsOfWarningsWhereMemoryIsShort) {
    Bytes file = bytesOf(warningOverAndOver(2'000'000));
    const pid_t child = fork();
    if (child == 0) {
        // The file's size again, and little more, is all that is left to the reader.
        rlimit limit{};
        getrlimit(RLIMIT_AS, &limit);
        limit.rlim_cur = *statusKib("VmSize") * 1024 + file.size() + (16 << 20);
        setrlimit(RLIMIT_AS, &limit);
        std::string said;
        const bool refused = !BitmapData::decode(std::move(file), &said);
        _exit(refused && said.ends_with("Not enough image data") ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}
#endif

}  // namespace
}  // namespace voidhop
