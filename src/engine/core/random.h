#pragma once
/// The game's one source of randomness, seeded by the application so that a run can be repeated exactly.
#include <cstdint>
#include <random>
#include <string>

namespace engine {

class Random {
 public:
  explicit Random(std::uint64_t seed = 1) : _engine(seed) {}
  void Seed(std::uint64_t seed) { _engine.seed(seed); }

  /// Uniform in [min, max].
  float Range(float min, float max);
  /// Uniform in [min, max): the upper bound is excluded, as for indices.
  int Range(int min, int max);
  /// Uniform in [0, 1].
  float Value() { return Range(0.0F, 1.0F); }
  std::uint64_t Bits() { return _engine(); }

  /// 16 random bytes written as 22 characters of URL-safe Base64 (no padding).
  std::string Guid22();

 private:
  std::mt19937_64 _engine;
};

/// URL-safe Base64 without padding.
std::string Base64UrlEncode(const std::uint8_t* data, std::size_t size);

}  // namespace engine
