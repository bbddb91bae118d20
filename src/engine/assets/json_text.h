#pragma once
/// Records from JSON text, as a web service or a configuration answers: the text is parsed and read through the
/// record's JSON field list, so only the fields the text names are written. Errors are ContentErrors whose field is
/// "(text)" when the text is not JSON at all.
#include <string_view>

#include "engine/assets/json_record.h"

namespace engine {

/// Deeper text than this is refused before it is parsed: a copy or a dump of a deeper value recurses once a level.
inline constexpr int kMaxJsonTextDepth = 64;

/// The deepest nesting of arrays and objects in the text, counted outside strings. For text that is not JSON the
/// figure means nothing, but the parse then fails anyway.
int JsonTextDepth(std::string_view text);

/// Parses text nested at most `maxDepth` levels; a ContentError for "(text)" when it is deeper, not JSON, or holds a
/// number beyond a double.
nlohmann::json ParseJsonText(std::string_view text, int maxDepth = kMaxJsonTextDepth);

/// Overwrites the fields of `target` that the text names.
template <class T>
void OverwriteFromJsonText(std::string_view text, T& target) {
  OverwriteFromJson(ParseJsonText(text), target);
}

/// A new record: its defaults, overwritten by the fields the text names.
template <class T>
T FromJsonText(std::string_view text) {
  T record{};
  OverwriteFromJsonText(text, record);
  return record;
}

}  // namespace engine
