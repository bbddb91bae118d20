#include "platform/storage/durable_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "engine/core/log.h"

namespace platform::durable {
namespace {

StepObserver g_stepObserver = nullptr;

void Step(const char* name) {
  if (g_stepObserver) g_stepObserver(name);
}

std::string Reason() { return std::strerror(errno); }

bool WriteAll(int fd, const Bytes& content) {
  std::size_t done = 0;
  while (done < content.size()) {
    const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<std::size_t>(n);
  }
  return true;
}

/// A rename is durable only once the folder that holds the name has reached the disk.
void SyncFolder(const std::filesystem::path& folder) {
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
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0) {
    error = "cannot create " + temp.string() + ": " + Reason();
    return false;
  }
  Step("write");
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
  problem.clear();
  // Non-blocking, so that a pipe under the name answers at once instead of waiting for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    if (errno != ENOENT && errno != ENOTDIR) problem = "cannot be read (" + Reason() + ")";
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) info.st_mode = 0;
  if (!S_ISREG(info.st_mode)) {
    problem = KindOf(info.st_mode);
    ::close(fd);
    return std::nullopt;
  }
  if (static_cast<std::uintmax_t>(info.st_size) > maxSize) {
    problem = "is larger than any save (" + std::to_string(info.st_size) + " bytes)";
    ::close(fd);
    return std::nullopt;
  }
  // Read at most one byte more than allowed: a file that grows while it is read is refused too.
  Bytes content;
  content.reserve(static_cast<std::size_t>(info.st_size));
  std::uint8_t chunk[16384];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, std::min(sizeof chunk, maxSize + 1 - content.size()));
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) problem = "cannot be read (" + Reason() + ")";
    if (n <= 0) break;
    content.insert(content.end(), chunk, chunk + n);
    if (content.size() > maxSize) {
      problem = "is larger than any save";
      break;
    }
  }
  ::close(fd);
  if (!problem.empty()) return std::nullopt;
  return content;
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
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  if (!Replace(path, content, error)) return false;
  if (mirrored) {
    std::string copyError;
    if (!Replace(BackupOf(path), content, copyError)) {
      engine::Log::Warning("The second copy of {} was not written: {}", path.string(), copyError);
    }
  }
  return true;
}

std::filesystem::path KeepAside(const std::filesystem::path& path) {
  for (int n = 1;; ++n) {
    std::filesystem::path aside = path;
    aside += ".damaged-" + std::to_string(n);
    // RENAME_NOREPLACE refuses an existing name, so nothing kept aside earlier is ever overwritten.
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0) {
      SyncFolder(path.parent_path());
      return aside;
    }
    if (errno == EEXIST) continue;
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
  std::filesystem::remove(BackupOf(path), ec);
  const bool removed = std::filesystem::remove(path, ec);
  if (ec) return false;
  if (removed) SyncFolder(path.parent_path());
  return true;
}

}  // namespace platform::durable
