/*
 * Draws numbers from one seeded engine and writes bytes as URL-safe Base64. Each draw advances the
 * engine, so repeating a run needs the same calls in the same order.
 */
#include "engine/core/random.h"

#include <array>

namespace engine {

float Random::Range(float min, float max) {
  // Written as a negation so that a NaN bound also returns min.
  if (!(max > min)) return min;
  std::uniform_real_distribution<float> d(min, max);
  return d(_engine);
}

int Random::Range(int min, int max) {
  if (max <= min) return min;
  // The standard distribution includes its upper bound, hence the minus one: Range(0, 3) gives 0,
  // 1 or 2.
  std::uniform_int_distribution<int> d(min, max - 1);
  return d(_engine);
}

std::string Base64UrlEncode(const std::uint8_t* data, std::size_t size) {
  static constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string out;
  out.reserve((size * 4 + 2) / 3);
  std::size_t i = 0;
  for (; i + 2 < size; i += 3) {
    const std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8) | data[i + 2];
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One byte left over gives two characters and two give three, with zero bits filling the last.
  if (size - i == 1) {
    const std::uint32_t v = data[i] << 16;
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
  } else if (size - i == 2) {
    const std::uint32_t v = (data[i] << 16) | (data[i + 1] << 8);
    out += kAlphabet[(v >> 18) & 63];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
  }
  return out;
}

std::string Random::Guid22() {
  std::array<std::uint8_t, 16> bytes{};
  for (std::size_t i = 0; i < bytes.size(); i += 8) {
    std::uint64_t v = _engine();
    // Shifting takes the low byte first whatever the machine's byte order. Two draws fill the 16
    // bytes.
    for (std::size_t k = 0; k < 8; ++k) bytes[i + k] = static_cast<std::uint8_t>(v >> (8 * k));
  }
  return Base64UrlEncode(bytes.data(), bytes.size());
}

}  // namespace engine
