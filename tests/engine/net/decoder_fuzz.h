#pragma once
// Feeds random and mutated packets to both decoders. Every packet a decoder accepts must encode back to exactly
// its own bytes: the read and write sides of each message agree, and nothing is half-read.
#include <cstdint>
#include <string>

namespace net_fuzz {

struct FuzzResult {
  std::uint64_t packets = 0;
  std::uint64_t accepted = 0;    // decoded as a message
  std::uint64_t mismatches = 0;  // accepted but re-encoded differently
  std::string firstMismatch;
};

FuzzResult FuzzDecoders(std::uint64_t iterations, std::uint64_t seed);

}  // namespace net_fuzz
