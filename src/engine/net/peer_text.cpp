/*
 * Escapes text in a single pass, one UTF-8 sequence at a time: MustEscape picks out the decoded
 * characters that may not pass, and Escaped writes those in ASCII and copies the rest unchanged.
 */
#include "engine/net/peer_text.h"

#include <fmt/format.h>

#include "engine/core/utf8.h"

namespace engine::net {

namespace {

bool MustEscape(char32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x80 && c <= 0x9F) ||             // control characters
         c == 0x061C || c == 0x200E || c == 0x200F ||                     // direction marks
         (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069) ||  // direction embeddings and isolates
         c == 0x2028 || c == 0x2029;                                      // line and paragraph separators
}

}  // namespace

std::string Escaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    char32_t c = 0;
    const std::size_t length = Utf8Sequence(text, c);
    // No valid sequence starts here, so just this one byte is escaped and decoding resumes at the
    // next; the text still shrinks, which lets the loop end.
    if (length == 0) {
      out += fmt::format("\\x{:02X}", static_cast<unsigned char>(text[0]));
      text.remove_prefix(1);
      continue;
    }
    if (!MustEscape(c)) {
      out.append(text.substr(0, length));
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
    text.remove_prefix(length);
  }
  return out;
}

}  // namespace engine::net
