#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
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

/// Far above any level or saved progress, and low enough that a file of that size costs only a
/// moment to read.
inline constexpr std::uintmax_t MAX_FILE_BYTES = 16 << 20;

/// Only a regular file of at most `MAX_FILE_BYTES`, or a link to one: a pipe or a device would
/// stall the game or never end.
std::string readFile(const std::filesystem::path& file);

/// All or nothing: a crash or a full disk leaves the old file whole, and content that `readFile`
/// would refuse is not written at all. A file that is replaced keeps its permissions, and a new one
/// gets `permissions`.
void writeFile(const std::filesystem::path& file, std::string_view content,
               std::filesystem::perms permissions = std::filesystem::perms(0644));

/// Removes from `folder` the drafts that writes cut short by a crash left there: regular files
/// named as a draft of a file for which `isOwnFile` holds, and nothing else. A draft that cannot
/// be removed costs only room, so it stays without complaint. A link is followed only where
/// `isWrittenThrough` holds for its name, since only such a file is ever written beside its
/// target: any other link may point among the player's own files.
void removeDrafts(const std::filesystem::path& folder,
                  const std::function<bool(std::string_view name)>& isOwnFile,
                  const std::function<bool(std::string_view name)>& isWrittenThrough);
/// For a folder of which every own file is written through a link.
void removeDrafts(const std::filesystem::path& folder,
                  const std::function<bool(std::string_view name)>& isOwnFile);

}  // namespace voidhop
