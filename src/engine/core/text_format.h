#pragma once
/// Texts with numbered placeholders, "{0}" or "{1:00}", as labels show them. After the colon each 0 adds a digit of
/// minimum width to the integer part and a digit 1 to 9 sets the number of decimal places.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using TextArg = std::variant<double, std::int64_t, std::string>;

/// Formats one number for a placeholder's format part (the text after the colon, possibly empty).
std::string FormatNumber(double value, std::string_view format);
std::string FormatNumber(std::int64_t value, std::string_view format);

/// Replaces every "{i}" / "{i:fmt}" with argument i. "{{" and "}}" stand for braces; a placeholder whose index has
/// no argument stays as written.
std::string FormatText(std::string_view pattern, const std::vector<TextArg>& args);

/// Text from outside (a file, a server, another player's computer) made safe for one line of a log or a label:
/// line breaks, tabs and every other control character, the characters that turn the writing direction or split
/// lines, and bytes that are not UTF-8 are written out as \n, \r, \t, \xNN or \u{NNNN}. Everything else, letters
/// of every script included, stays as it was sent. Text past `limit` bytes is cut between whole characters and ends
/// in "...".
std::string PrintableText(std::string_view text, std::size_t limit = std::numeric_limits<std::size_t>::max());

template <class... A>
std::string Format(std::string_view pattern, const A&... args) {
  std::vector<TextArg> list;
  list.reserve(sizeof...(A));
  auto add = [&list](const auto& a) {
    using T = std::decay_t<decltype(a)>;
    if constexpr (std::is_floating_point_v<T>) {
      list.emplace_back(static_cast<double>(a));
    } else if constexpr (std::is_integral_v<T>) {
      list.emplace_back(static_cast<std::int64_t>(a));
    } else {
      list.emplace_back(std::string(a));
    }
  };
  (add(args), ...);
  return FormatText(pattern, list);
}

}  // namespace engine
