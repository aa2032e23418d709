#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/display/BitmapData.h"

/// PNG files.
namespace voidhop::png {

struct Dimensions {
    int width, height;
};

enum class Check {
    /// The chunks' framing and the header: for the program's own files, which the build made.
    HEADER,
    /// Every row unpacked as well, one at a time and without keeping any, so that damaged
    /// compressed pixels are found before the picture is taken, and no memory is reserved for
    /// pixels that the file does not hold.
    WHOLE,
};

struct Inspection {
    /// Nothing for a file that is refused.
    std::optional<Dimensions> size;
    /// Why it is refused: libpng's own words where it is libpng that finds the fault.
    std::string refusal;
};

/// Takes out of a file the chunks that unpacking its pixels never reads, which libpng would still
/// inflate and keep, however few the pixels: texts, times and the like. Each run of them becomes
/// one empty chunk that readers pass over, and the file is left as it was from a damaged chunk on,
/// so every pixel stays the same and a file is refused wherever it was.
void leaveOutUnread(Bytes& file);

/// No side may be longer than `BitmapData::MAX_SIDE`, which is all that a texture shows.
Inspection inspect(ByteView file, Check check);

/// Always that many pixels, transparent ones if the file cannot be unpacked after all.
BitmapData::Pixels unpack(ByteView file, Dimensions size);

bool save(const BitmapData& bitmap, const std::filesystem::path& file);

}  // namespace voidhop::png
