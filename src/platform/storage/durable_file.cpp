#include "platform/storage/durable_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

namespace platform::durable {
namespace {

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

}  // namespace

std::optional<Bytes> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  Bytes content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return content;
}

std::filesystem::path BackupOf(const std::filesystem::path& path) {
  std::filesystem::path backup = path;
  backup += ".previous";
  return backup;
}

bool WriteFile(const std::filesystem::path& path, const Bytes& content, bool keepPrevious, std::string& error) {
  std::error_code ec;
  const std::filesystem::path folder = path.parent_path();
  if (!folder.empty()) std::filesystem::create_directories(folder, ec);
  std::filesystem::path temp = path;
  temp += ".writing";
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = "cannot create " + temp.string() + ": " + Reason();
    return false;
  }
  if (!WriteAll(fd, content) || ::fsync(fd) != 0) {
    error = "cannot write " + temp.string() + ": " + Reason();
    ::close(fd);
    ::unlink(temp.c_str());
    return false;
  }
  ::close(fd);
  if (keepPrevious && std::filesystem::exists(path, ec)) {
    // A second name for the old version: it stays whole whatever happens to the main name.
    const std::filesystem::path backup = BackupOf(path);
    ::unlink(backup.c_str());
    ::link(path.c_str(), backup.c_str());
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    error = "cannot replace " + path.string() + ": " + Reason();
    ::unlink(temp.c_str());
    return false;
  }
  SyncFolder(folder);
  return true;
}

std::filesystem::path KeepAside(const std::filesystem::path& path) {
  for (int n = 1;; ++n) {
    std::filesystem::path aside = path;
    aside += ".damaged-" + std::to_string(n);
    // link() refuses an existing name, so nothing kept aside earlier is ever overwritten.
    if (::link(path.c_str(), aside.c_str()) == 0) {
      ::unlink(path.c_str());
      SyncFolder(path.parent_path());
      return aside;
    }
    if (errno != EEXIST) return {};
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
