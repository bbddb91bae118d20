// zarvo-fuzz-net: the decoder fuzzing of the tests at any length, e.g. a million packets under the sanitizers.
#include <CLI/CLI.hpp>
#include <cstdio>

#include "decoder_fuzz.h"

// Exits with 0 when nothing mismatched and 1 otherwise, so a script can act on the result.
// CLI11_PARSE returns from main by itself on --help or a bad option.
int main(int argc, char** argv) {
  CLI::App app{"Feeds random and mutated packets to the client's and the relay's decoders"};
  std::uint64_t iterations = 1'000'000;
  std::uint64_t seed = 1;
  // The help text captures the variable's present value, so the default must be assigned before
  // this call.
  app.add_option("--iterations", iterations, "packets to try")->capture_default_str();
  app.add_option("--seed", seed, "random seed")->capture_default_str();
  CLI11_PARSE(app, argc, argv);
  const net_fuzz::FuzzResult r = net_fuzz::FuzzDecoders(iterations, seed);
  std::printf("packets %llu accepted %llu mismatches %llu\n", static_cast<unsigned long long>(r.packets),
              static_cast<unsigned long long>(r.accepted), static_cast<unsigned long long>(r.mismatches));
  if (r.mismatches > 0) std::printf("first mismatch: %s\n", r.firstMismatch.c_str());
  return r.mismatches == 0 ? 0 : 1;
}
