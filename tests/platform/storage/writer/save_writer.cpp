// Writes 1, 2, 3, ... under "counter" and reports each value on stdout once its write has returned.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/storage/save_file.h"

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  auto file = platform::SaveFile::Open(argv[1], argv[2]);
  for (std::int64_t i = file->Load<std::int64_t>("counter").value_or(0) + 1;; ++i) {
    if (!file->Save("counter", i)) return 1;
    const std::string line = std::to_string(i) + "\n";
    if (::write(STDOUT_FILENO, line.data(), line.size()) < 0) return 1;
  }
}
