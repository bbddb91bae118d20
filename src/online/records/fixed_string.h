#pragma once
/// A text of at most N characters in a fixed-size networked record: a signed 32-bit length followed by N slots of
/// one Unicode code point each, unused slots 0. The record is copied as its bytes, so the layout is the contract.
///
/// Writing cuts the text after its Nth code point. Reading trusts nothing it receives: a length outside 0..N is
/// clamped into it and a slot that holds no valid code point reads as U+FFFD.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace Multiplayer {

namespace fixed_string_detail {
/// Decodes UTF-8 into at most `capacity` code points; malformed bytes become U+FFFD. Returns how many were written.
std::int32_t DecodeUtf8(std::string_view text, char32_t* out, std::int32_t capacity);
/// The stored characters back as UTF-8, with `length` clamped and invalid code points replaced.
std::string EncodeUtf8(const std::uint32_t* slots, std::int32_t length, std::int32_t capacity);
}  // namespace fixed_string_detail

template <std::int32_t N>
struct FixedString {
  static constexpr std::int32_t kCapacity = N;

  FixedString() = default;
  FixedString(std::string_view text) { Set(text); }         // NOLINT(google-explicit-constructor)
  FixedString(const std::string& text) { Set(text); }       // NOLINT(google-explicit-constructor)
  FixedString(const char* text) { Set(text ? text : ""); }  // NOLINT(google-explicit-constructor)

  void Set(std::string_view text) {
    char32_t decoded[N];
    length = fixed_string_detail::DecodeUtf8(text, decoded, N);
    slots.fill(0);
    for (std::int32_t i = 0; i < length; ++i) slots[i] = decoded[i];
  }
  /// The stored text; the empty text when nothing is stored.
  std::string ToString() const { return fixed_string_detail::EncodeUtf8(slots.data(), length, N); }

  std::int32_t length = 0;
  std::array<std::uint32_t, N> slots{};
};

using FixedString32 = FixedString<32>;
using FixedString64 = FixedString<64>;

static_assert(sizeof(FixedString32) == 132);
static_assert(sizeof(FixedString64) == 260);

}  // namespace Multiplayer
