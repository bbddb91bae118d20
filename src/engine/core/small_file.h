#pragma once
/// Whole reads of small files that someone else may have put in the way: opening never waits (a pipe with no
/// writer), anything but a regular file is refused (a folder, a device), and reading stops past a limit (a file that
/// grows, a link to an endless device).
#include <cstddef>
#include <filesystem>
#include <string>

namespace engine {

struct SmallFile {
  enum class Status { Read, Missing, NotAFile, TooLarge, Unreadable };
  Status status = Status::Missing;
  std::string text;   // the whole file when Read
  std::string error;  // why it was not read, for one line of a message
};

SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t limit);

}  // namespace engine
