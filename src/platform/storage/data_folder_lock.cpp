/*
 * Opens a lock file in the data folder and takes an exclusive flock on it; the returned object
 * owns the descriptor, and its destructor unlocks and closes it.
 */
#include "platform/storage/data_folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

std::unique_ptr<DataFolderLock> DataFolderLock::Acquire(const std::filesystem::path& dataDir, std::string& error) {
  std::error_code ec;
  // The result is not checked here, because a folder that could not be made lets the open below
  // fail with a message.
  std::filesystem::create_directories(dataDir, ec);
  const std::filesystem::path lockPath = dataDir / "zarvo.lock";
  // O_CLOEXEC keeps a program started by exec from inheriting the descriptor, and the lock with
  // it.
  const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot use the data folder " + dataDir.string() + " (" + std::strerror(errno) +
            "): make it a folder the game may write to, or give the game another one with --data-dir DIR";
    return nullptr;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    error = "another Zarvo is already running on the data folder " + dataDir.string() +
            "; give this one its own with --data-dir DIR";
    return nullptr;
  }
  return std::unique_ptr<DataFolderLock>(new DataFolderLock(fd));
}

DataFolderLock::~DataFolderLock() {
  ::flock(_fd, LOCK_UN);
  ::close(_fd);
}

}  // namespace platform
