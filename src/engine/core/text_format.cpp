/*
 * Turns numbers and outside text into strings for labels and logs. FormatText walks a pattern
 * once, and hands each numeric argument with its format part to FormatNumber, which works on
 * decimal integers so that rounding and padding do not depend on binary fractions. PrintableText
 * is separate: it decodes its input one character at a time and writes out those that MustEscape
 * picks. Nothing here keeps state between calls.
 */
#include "engine/core/text_format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "engine/core/utf8.h"

namespace engine {
namespace {

bool MustEscape(char32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) ||             // control characters
         c == 0x061C || c == 0x200E || c == 0x200F ||                     // direction marks
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||  // direction embeddings and isolates
         c == 0x2028 || c == 0x2029;                                      // line and paragraph separators
}

struct NumberFormat {
  int width = 0;     // minimum digits of the integer part
  int decimals = 0;  // decimal places, 0 when none is given
};

// Characters other than digits are skipped and the last digit from 1 to 9 wins: "00" gives width
// 2, "02" gives width 1 with 2 decimals, and an empty format leaves both at 0, which FormatNumber
// treats as free form.
NumberFormat ParseFormat(std::string_view format) {
  NumberFormat f;
  for (char c : format) {
    if (c == '0') {
      ++f.width;
    } else if (c >= '1' && c <= '9') {
      f.decimals = c - '0';
    }
  }
  return f;
}

std::string Pad(std::string digits, int width) {
  if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
  return digits;
}

// Expects a value of zero or more; a negative one would skip the loop and give an empty string.
std::string ToDigits(__int128 v) {
  if (v == 0) return "0";
  std::string s;
  while (v > 0) {
    s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(v % 10)));
    v /= 10;
  }
  return s;
}

// The largest power an __int128 can hold is 10^38; n of 0 gives 1.
__int128 Pow10(int n) {
  __int128 r = 1;
  for (int i = 0; i < n; ++i) r *= 10;
  return r;
}

}  // namespace

std::string FormatNumber(double value, std::string_view format) {
  // NaN and the infinities have no digits to count, so they leave before the integer arithmetic
  // and ignore the format.
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value < 0 ? "-Infinity" : "Infinity";
  const NumberFormat f = ParseFormat(format);
  std::string sign = std::signbit(value) && value != 0 ? "-" : "";
  const double magnitude = std::fabs(value);

  // Seven significant digits: mantissa m (an integer of up to 7 digits) times 10^exponent.
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.6e", magnitude);
  // strtod would read the exponent too: the mantissa and the exponent are read as the two halves they are.
  char* e = std::strchr(buffer, 'e');
  *e = '\0';
  const double mantissa = std::strtod(buffer, nullptr);  // d.dddddd
  const int exponent10 = static_cast<int>(std::strtol(e + 1, nullptr, 10));
  const __int128 m = static_cast<__int128>(std::llround(mantissa * 1e6));
  // The mantissa was scaled by 10^6, so the exponent drops by 6: 1234.5 prints as 1.234500e+03 and
  // becomes m = 1234500 with exponent -3.
  const int exponent = exponent10 - 6;
  if (exponent > 20) {  // beyond what credits or speeds ever reach: write it plainly
    std::snprintf(buffer, sizeof buffer, "%.0f", magnitude);
    return sign + buffer;
  }
  // The value as an integer count of 10^-scale.
  const int scale = std::max({0, -exponent, f.decimals + 1});
  __int128 n = exponent + scale >= 0 ? m * Pow10(exponent + scale) : m / Pow10(-(exponent + scale));
  if (m == 0) sign.clear();

  if (f.width == 0 && f.decimals == 0) {
    const __int128 unit = Pow10(scale);
    std::string out = sign + ToDigits(n / unit);
    __int128 fraction = n % unit;
    if (fraction != 0) {
      // The remainder loses its leading zeros as an integer, so they are put back: 0.05 has scale
      // 8 and fraction 5000000, padded to "05000000" and trimmed to "05".
      std::string digits = Pad(ToDigits(fraction), scale);
      // Digits past the ninth are cut, not rounded; 1e-10 leaves nine zeros, which are all
      // trimmed, and the result is "0".
      if (digits.size() > 9) digits.resize(9);
      while (!digits.empty() && digits.back() == '0') digits.pop_back();
      if (!digits.empty()) out += "." + digits;
    }
    return out;
  }

  // The scale is at least decimals + 1, so this power is never below 10^0. With 3.14159 and "02",
  // n goes from 3141590 to 3146590 at scale 6, and the loop below takes 1 and 4 from the fraction:
  // "3.14".
  n += 5 * Pow10(scale - f.decimals - 1);  // half a unit of the last place shown
  const __int128 unit = Pow10(scale);
  std::string out = sign + Pad(ToDigits(n / unit), f.width);
  __int128 fraction = n % unit;
  if (f.decimals >= 1 && fraction != 0) {
    out += '.';
    for (int i = 0; i < f.decimals && fraction != 0; ++i) {
      fraction *= 10;
      out += static_cast<char>('0' + static_cast<int>(fraction / unit));
      fraction %= unit;
    }
  }
  return out;
}

std::string FormatNumber(std::int64_t value, std::string_view format) {
  const NumberFormat f = ParseFormat(format);
  const bool negative = value < 0;
  // Negating in unsigned arithmetic also works for the smallest int64, whose magnitude has no
  // signed form. The sign is added after padding, so -5 with "00" gives "-05"; decimals have no
  // effect on integers.
  const unsigned long long magnitude =
      negative ? 0ULL - static_cast<unsigned long long>(value) : static_cast<unsigned long long>(value);
  std::string digits = Pad(std::to_string(magnitude), f.width);
  return negative ? "-" + digits : digits;
}

std::string FormatText(std::string_view pattern, const std::vector<TextArg>& args) {
  std::string out;
  out.reserve(pattern.size() + 16);
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Doubled braces are tested before placeholders. In "{0}}}" the placeholder ends at the first
    // closing brace, and the two left over become one.
    if (c == '{' && i + 1 < pattern.size() && pattern[i + 1] == '{') {
      out += '{';
      ++i;
      continue;
    }
    if (c == '}' && i + 1 < pattern.size() && pattern[i + 1] == '}') {
      out += '}';
      ++i;
      continue;
    }
    if (c != '{') {
      out += c;
      continue;
    }
    const std::size_t close = pattern.find('}', i);
    if (close == std::string_view::npos) {
      out += pattern.substr(i);
      break;
    }
    const std::string_view inside = pattern.substr(i + 1, close - i - 1);
    const std::size_t colon = inside.find(':');
    const std::string_view indexText = inside.substr(0, colon);
    const std::string_view format = colon == std::string_view::npos ? std::string_view{} : inside.substr(colon + 1);
    char* end = nullptr;
    const std::string indexString(indexText);
    const long index = std::strtol(indexString.c_str(), &end, 10);
    // The number must fill the whole index part, so "{}" and "{1x}" stay as written, as does an
    // index past the last argument.
    if (indexString.empty() || *end != '\0' || index < 0 || static_cast<std::size_t>(index) >= args.size()) {
      out += pattern.substr(i, close - i + 1);
    } else {
      const TextArg& arg = args[static_cast<std::size_t>(index)];
      if (const double* d = std::get_if<double>(&arg)) {
        out += FormatNumber(*d, format);
      } else if (const std::int64_t* n = std::get_if<std::int64_t>(&arg)) {
        out += FormatNumber(*n, format);
      } else {
        out += std::get<std::string>(arg);
      }
    }
    // Scanning goes on after the closing brace, so braces inside an inserted argument are not
    // expanded again.
    i = close;
  }
  return out;
}

std::string PrintableText(std::string_view text, std::size_t limit) {
  std::string out;
  out.reserve(std::min(text.size(), limit));
  std::size_t taken = 0;
  while (taken < text.size()) {
    const std::string_view rest = text.substr(taken);
    char32_t c = 0;
    std::size_t length = Utf8Sequence(rest, c);
    const bool character = length != 0;
    if (!character) length = 1;
    // The limit counts input bytes, not the longer escaped output, and taken never passes it, so
    // the subtraction cannot wrap. With limit 4, three ASCII letters and a two-byte letter give
    // the three letters and "...".
    if (length > limit - taken) {
      out += "...";
      break;
    }
    // A bad byte is written alone and decoding tries again at the very next byte, so one broken
    // sequence does not swallow the valid text after it.
    if (!character) {
      out += fmt::format("\\x{:02X}", static_cast<unsigned char>(rest[0]));
    } else if (!MustEscape(c)) {
      out.append(rest.substr(0, length));
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c < 0x80) {
      out += fmt::format("\\x{:02X}", static_cast<unsigned>(c));
    } else {
      out += fmt::format("\\u{{{:04X}}}", static_cast<unsigned>(c));
    }
    taken += length;
  }
  return out;
}

}  // namespace engine
