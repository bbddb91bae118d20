/*
 * Reads whole files and replaces them by way of a temporary file and a rename. WriteFile creates
 * the folder, runs Replace on the name and, when mirrored, once more on the name from BackupOf.
 * Replace turns to KeepAside when a folder blocks the rename. Failures come back as a false, empty
 * or null result, in some calls with a text, and nothing here throws them on purpose.
 */
#include "platform/storage/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"
#include "engine/core/small_file.h"

namespace platform::durable {
namespace {

StepObserver g_stepObserver = nullptr;

void Step(const char* name) {
  if (g_stepObserver) g_stepObserver(name);
}

// Reads errno as it stands, so callers build their message before close or unlink can overwrite
// it.
std::string Reason() { return std::strerror(errno); }

bool WriteAll(int fd, const Bytes& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    // A write may take fewer bytes than asked. With 10 bytes of which 4 were taken, the next round
    // offers 6 from offset 4.
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    // A signal that arrives before any byte is written is no failure; the same range is tried
    // again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

/// A rename is durable only once the folder that holds the name has reached the disk.
void SyncFolder(const std::filesystem::path& folder) {
  // A bare file name has no parent path, so its folder is the current one.
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "is a folder, not a file";
  if (S_ISFIFO(mode)) return "is a pipe, not a file";
  if (S_ISSOCK(mode)) return "is a socket, not a file";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device, not a file";
  return "is not a regular file";
}

/// Writes `content` under `path` through a flushed temporary file and a rename.
bool Replace(const std::filesystem::path& path, const Bytes& content, std::string& error) {
  std::filesystem::path temp = path;
  temp += ".writing";
  Step("create");
  // O_TRUNC reuses a temporary file left by an interrupted write. O_NOFOLLOW refuses a link under
  // that name, and O_NONBLOCK keeps the open from waiting on a pipe that has no reader.
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    error = "cannot create " + temp.string() + ": " + Reason();
    return false;
  }
  Step("write");
  // The comma expression announces the flush only after all bytes are written. The flush has to
  // precede the rename, or a crash could leave the new name on content that never reached the
  // disk.
  if (!WriteAll(fd, content) || (Step("flush"), ::fsync(fd) != 0)) {
    error = "cannot write " + temp.string() + ": " + Reason();
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  ::close(fd);
  Step("rename");
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    // Only a folder under the name stops a rename; it is moved aside, never removed.
    const bool folderInTheWay = errno == EISDIR || errno == ENOTEMPTY || errno == EEXIST;
    // The tests run left to right: another kind of error stops at once, an empty result from
    // KeepAside stops next, and only then is the rename tried a second time.
    if (!folderInTheWay || KeepAside(path).empty() || ::rename(temp.c_str(), path.c_str()) != 0) {
      error = "cannot replace " + path.string() + ": " + Reason();
      ::unlink(temp.c_str());
      return false;
    }
    engine::Log::Error("{} was a folder, not a save file; it was moved aside", path.string());
  }
  Step("sync folder");
  SyncFolder(path.parent_path());
  return true;
}

}  // namespace

void SetStepObserver(StepObserver observer) { g_stepObserver = observer; }

std::optional<Bytes> ReadFile(const std::filesystem::path& path, std::string& problem, std::size_t maxSize) {
  // Clears text from an earlier call, since callers take an empty problem to mean a missing file.
  problem.clear();
  engine::SmallFile file = engine::ReadSmallFile(path, maxSize);
  std::error_code ec;
  switch (file.status) {
    case engine::SmallFile::Status::Read:
      return Bytes(file.text.begin(), file.text.end());
    case engine::SmallFile::Status::Missing:
      return std::nullopt;
    case engine::SmallFile::Status::NotAFile: {
      struct stat info {};
      // stat follows links, so a link to a folder is reported as a folder. When stat fails, the
      // reader's own message is used.
      problem = ::stat(path.c_str(), &info) == 0 ? KindOf(info.st_mode) : file.error;
      return std::nullopt;
    }
    case engine::SmallFile::Status::Unreadable:
      // Nothing at all under the name (a folder on the way that is a file) is a missing file too.
      if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return std::nullopt;
      break;
    case engine::SmallFile::Status::TooLarge:
      break;
  }
  problem = file.error;
  return std::nullopt;
}

std::optional<Bytes> ReadFile(const std::filesystem::path& path) {
  std::string problem;
  return ReadFile(path, problem);
}

std::filesystem::path BackupOf(const std::filesystem::path& path) {
  std::filesystem::path backup = path;
  backup += ".previous";
  return backup;
}

bool WriteFile(const std::filesystem::path& path, const Bytes& content, bool mirrored, std::string& error) {
  std::error_code ec;
  const std::filesystem::path folder = path.parent_path();
  // An error here is not examined: without the folder, Replace cannot create its temporary file
  // and reports that.
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (!Replace(path, content, error)) return false;
  if (mirrored) {
    std::string copyError;
    // The copy is touched only after the main file is in place, so a failure here is logged and
    // the call still succeeds.
    if (!Replace(BackupOf(path), content, copyError)) {
      engine::Log::Warning("The second copy of {} was not written: {}", path.string(), copyError);
    }
  }
  return true;
}

std::filesystem::path KeepAside(const std::filesystem::path& path) {
  // Takes the first free number: if ".damaged-1" exists, the rename fails with EEXIST and
  // ".damaged-2" is tried.
  for (int n = 1;; ++n) {
    std::filesystem::path aside = path;
    aside += ".damaged-" + std::to_string(n);
    // RENAME_NOREPLACE refuses an existing name, so nothing kept aside earlier is ever overwritten.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      SyncFolder(path.parent_path());
      return aside;
    }
    if (errno == EEXIST) continue;
    // Only EINVAL and ENOSYS, which signal that the flag or the call is not supported, lead on to
    // link(); other errors give up with an empty path.
    if (errno != EINVAL && errno != ENOSYS) return {};
    // A file system without RENAME_NOREPLACE: link() refuses an existing name just as well (files only).
    if (::link(path.c_str(), aside.c_str()) == 0) {
      ::unlink(path.c_str());
      SyncFolder(path.parent_path());
      return aside;
    }
    if (errno != EEXIST) return {};
  }
}

void ReportUnusable(const std::filesystem::path& path, const std::string& problem, const std::filesystem::path& aside) {
  if (aside.empty()) {
    engine::Log::Error("{} {} and cannot be moved aside: move it out of {} and start the game again", path.string(),
                       problem, path.parent_path().string());
  } else {
    engine::Log::Error(
        "{} {}; kept aside as {}, and the game goes on with its other copy or without it (delete {} "
        "once it is of no more use)",
        path.string(), problem, aside.string(), aside.filename().string());
  }
}

bool Remove(const std::filesystem::path& path) {
  std::error_code ec;
  // The copy goes first. Were the main file removed first, a crash in between would leave a copy
  // that the next load takes up again.
  std::filesystem::remove(BackupOf(path), ec);
  const bool removed = std::filesystem::remove(path, ec);
  if (ec) return false;
  if (removed) SyncFolder(path.parent_path());
  return true;
}

}  // namespace platform::durable
