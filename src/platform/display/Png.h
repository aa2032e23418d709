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
/// inflate and keep, however few the pixels: texts, times and the like, and every colour profile
/// after the first, since a file may name only one. Each run of them becomes one empty chunk that
/// readers pass over, and the file is left as it was from a damaged chunk on, so a file is refused
/// wherever it was and its pixels stay the same. Only a file of several profiles, whose first
/// libpng takes or finds too short to look at, then refuses a later one and meets a gamma after
/// that, now shows the gamma that it says, as a file of its first profile alone does.
void leaveOutUnread(Bytes& file);

/// No side may be longer than `BitmapData::MAX_SIDE`, which is all that a texture shows.
Inspection inspect(ByteView file, Check check);

/// Always that many pixels, transparent ones if the file cannot be unpacked after all.
BitmapData::Pixels unpack(ByteView file, Dimensions size);

bool save(const BitmapData& bitmap, const std::filesystem::path& file);

}  // namespace voidhop::png
