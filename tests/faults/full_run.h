#pragma once
/// Whether a fault test runs every variant it knows (scripts/faults sets ZARVO_FAULTS_FULL=1) or the short sample
/// that ctest runs.
#include <cstdlib>
#include <string_view>

namespace faults {

inline bool FullRun() {
  const char* full = std::getenv("ZARVO_FAULTS_FULL");
  return full && std::string_view(full) == "1";
}

}  // namespace faults
