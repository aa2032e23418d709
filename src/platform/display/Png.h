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

/// No side may be longer than `BitmapData::MAX_SIDE`, which is all that a texture shows.
Inspection inspect(ByteView file, Check check);

/// Always that many pixels, transparent ones if the file cannot be unpacked after all.
BitmapData::Pixels unpack(ByteView file, Dimensions size);

bool save(const BitmapData& bitmap, const std::filesystem::path& file);

}  // namespace voidhop::png
