#pragma once
/// Upper case for shown names, ASCII letters only: the same on every device, whatever its locale.
#include <string>

namespace Multiplayer {

inline std::string ToUpperInvariant(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

}  // namespace Multiplayer
