#pragma once
/// What the process holds at this moment, for the endurance runs that play the same trip again and again: memory
/// that keeps growing from trip to trip is a leak, or a cache without a bound.
#include <string>

namespace play {

struct MemoryUse {
  double residentMib = 0;  // pages of the process in RAM (/proc/self/statm), MiB
  double heapMib = 0;      // bytes handed out by the allocator and not yet freed, MiB
};

MemoryUse MeasureMemory();

/// `{"rssMib": ..., "heapMib": ...}`: the answer of the `memory` command.
std::string MemoryJson(const MemoryUse& use);

}  // namespace play
