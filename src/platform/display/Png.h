#pragma once

#include <filesystem>
#include <optional>

#include "platform/display/BitmapData.h"

/// PNG files.
namespace voidhop::png {

struct Dimensions {
    int width, height;
};

/// Checks every chunk without unpacking anything; nothing for a damaged file.
std::optional<Dimensions> inspect(ByteView file);

/// Always that many pixels, transparent ones if the file cannot be unpacked after all.
BitmapData::Pixels unpack(ByteView file, Dimensions size);

bool save(const BitmapData& bitmap, const std::filesystem::path& file);

}  // namespace voidhop::png
