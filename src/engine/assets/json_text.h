#pragma once
/// Records from JSON text, as a web service or a configuration answers: the text is parsed and read through the
/// record's JSON field list, so only the fields the text names are written. Errors are ContentErrors whose field is
/// "(text)" when the text is not JSON at all.
#include <string_view>

#include "engine/assets/json_record.h"

namespace engine {

/// Overwrites the fields of `target` that the text names.
template <class T>
void OverwriteFromJsonText(std::string_view text, T& target) {
  nlohmann::json j;
  try {
    j = nlohmann::json::parse(text);
  } catch (const nlohmann::json::exception& e) {
    throw ContentError("(text)", e.what());
  }
  OverwriteFromJson(j, target);
}

/// A new record: its defaults, overwritten by the fields the text names.
template <class T>
T FromJsonText(std::string_view text) {
  T record{};
  OverwriteFromJsonText(text, record);
  return record;
}

}  // namespace engine
