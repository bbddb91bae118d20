/*
 * Reads a whole small file into a string and reports the outcome as a status with a short error
 * phrase. The path goes through open, a type check on the open descriptor and a read loop that
 * stops past the limit; the text stays filled only when the status is Read.
 */
#include "engine/core/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine {

SmallFile ReadSmallFile(const std::filesystem::path& path, std::size_t limit) {
  SmallFile file;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    file.status = errno == ENOENT ? SmallFile::Status::Missing : SmallFile::Status::Unreadable;
    file.error = std::string("cannot be read (") + std::strerror(errno) + ")";
    return file;
  }
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    file.status = SmallFile::Status::NotAFile;
    file.error = "is not a file but a folder, pipe or device";
    return file;
  }
  char buffer[1 << 14];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got == 0) break;
    if (got < 0) {
      if (errno == EINTR) continue;
      file.status = SmallFile::Status::Unreadable;
      file.error = std::string("cannot be read (") + std::strerror(errno) + ")";
      file.text.clear();
      return file;
    }
    // The text held never exceeds the limit, so the subtraction cannot wrap: with a limit of 10
    // and 8 bytes held, 2 more fit and 3 are refused.
    if (static_cast<std::size_t>(got) > limit - file.text.size()) {
      file.status = SmallFile::Status::TooLarge;
      file.error = "is larger than " + std::to_string(limit) + " bytes";
      file.text.clear();
      return file;
    }
    file.text.append(buffer, static_cast<std::size_t>(got));
  }
  file.status = SmallFile::Status::Read;
  return file;
}

}  // namespace engine
