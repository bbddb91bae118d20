#pragma once
/// Text that came from another computer (a nickname, a room name, a template or location id), made safe to write
/// to a log or to show on a label: line breaks, tabs and every other control character, the characters that turn
/// the writing direction or split lines, and bytes that are not UTF-8 are written out as \n, \r, \t, \xNN or
/// \u{NNNN}. Everything else, letters of every script included, stays as it was sent.
#include <string>
#include <string_view>

namespace engine::net {

std::string Escaped(std::string_view text);

}  // namespace engine::net
