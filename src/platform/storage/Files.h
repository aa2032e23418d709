#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The program's two folders, and whole files. What fails throws `std::runtime_error` with the
/// file and the reason.
namespace voidhop {

/// Where the program is installed: the executable's folder, unless another was set.
std::filesystem::path applicationDirectory();
void setApplicationDirectory(std::filesystem::path folder);

/// The user's own folder for this game, made on first use.
std::filesystem::path storageDirectory();

std::string readFile(const std::filesystem::path& file);

/// All or nothing: a crash or a full disk leaves the old file whole.
void writeFile(const std::filesystem::path& file, std::string_view content);

}  // namespace voidhop
