#include "play/memory_use.h"

#include <malloc.h>
#include <unistd.h>

#include <fstream>
#include <nlohmann/json.hpp>

#if defined(__SANITIZE_ADDRESS__)
#define ZARVO_PLAY_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZARVO_PLAY_ASAN 1
#endif
#endif
#ifdef ZARVO_PLAY_ASAN
#include <cstddef>
// The sanitizer runtime's count of live bytes (its headers are not always installed with the compiler).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace play {
namespace {

constexpr double kMib = 1024.0 * 1024.0;

double ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  long long sizePages = 0;
  long long residentPages = 0;
  if (!(statm >> sizePages >> residentPages)) return 0;
  return static_cast<double>(residentPages) * static_cast<double>(sysconf(_SC_PAGESIZE));
}

double HeapBytes() {
#ifdef ZARVO_PLAY_ASAN
  // The sanitizer's allocator replaces malloc: only it knows what is live (its quarantine holds freed blocks back).
  return static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd);  // blocks in the arenas and blocks mapped on their own
#endif
}

}  // namespace

MemoryUse MeasureMemory() { return {ResidentBytes() / kMib, HeapBytes() / kMib}; }

std::string MemoryJson(const MemoryUse& use) {
  return nlohmann::json{{"rssMib", use.residentMib}, {"heapMib", use.heapMib}}.dump();
}

}  // namespace play
