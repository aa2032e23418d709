#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

/// The programs that the bench runs, one at a time, each a process of its own.
namespace voidhop {

/// From here on, SIGINT and SIGTERM end the program that the bench is running and then the bench,
/// each as that signal would, and leave none of their scratch folders. Call it before any thread
/// starts, as each thread takes on the signals that it blocks.
void endRunsOnSignals();

/// Runs a program, with the signals as the bench had them on its start, and gives what it printed,
/// or nothing when it failed.
std::optional<std::string> runToEnd(const std::filesystem::path& program,
                                    const std::vector<std::string>& arguments);

}  // namespace voidhop
