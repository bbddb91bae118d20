#pragma once
/// Keeps a second game from using the same data folder: two games writing one save file would lose progress.
/// The lock is held for as long as the object lives and is released by the system if the game dies.
#include <filesystem>
#include <memory>
#include <string>

namespace platform {

class DataFolderLock {
 public:
  /// Takes the folder's lock; nullptr when another game holds it, with what to tell the player in `error`.
  static std::unique_ptr<DataFolderLock> Acquire(const std::filesystem::path& dataDir, std::string& error);
  ~DataFolderLock();
  DataFolderLock(const DataFolderLock&) = delete;
  DataFolderLock& operator=(const DataFolderLock&) = delete;

 private:
  explicit DataFolderLock(int fd) : _fd(fd) {}
  int _fd;
};

}  // namespace platform
