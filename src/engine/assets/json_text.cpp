#include "engine/assets/json_text.h"

#include <algorithm>
#include <string>

namespace engine {

int JsonTextDepth(std::string_view text) {
  int depth = 0;
  int deepest = 0;
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      deepest = std::max(deepest, ++depth);
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return deepest;
}

nlohmann::json ParseJsonText(std::string_view text, int maxDepth) {
  if (JsonTextDepth(text) > maxDepth)
    throw ContentError("(text)", "nested deeper than " + std::to_string(maxDepth) + " levels");
  try {
    return nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    // The library's messages start with its own "[json.exception.kind.id] ", which tells a player nothing.
    const std::string_view what = e.what();
    const std::size_t tag = what.starts_with('[') ? what.find("] ") : std::string_view::npos;
    throw ContentError("(text)", std::string(tag == std::string_view::npos ? what : what.substr(tag + 2)));
  }
}

}  // namespace engine
