/*
 * Reads a table of section, member path and min/max pair, and checks remote values against it.
 * Refusal walks a value recursively, lengthens the path at each object member and asks Find for
 * the range of each number it meets. The first problem ends the walk, and its text is the result.
 */
#include "app_services/remote_config/remote_value_ranges.h"

#include "engine/assets/assets.h"
#include "engine/core/text_format.h"

namespace RemoteConfiguration {
namespace {

void from_json(const nlohmann::json& j, ValueRange& range) {
  j.at("min").get_to(range.min);
  j.at("max").get_to(range.max);
  // Equal bounds pass and admit a single value; the negated test also refuses a NaN bound.
  if (!(range.min <= range.max)) throw engine::ContentError("min", "is above max");
}

}  // namespace

void from_json(const nlohmann::json& j, RemoteValueRanges& self) {
  if (!j.is_object()) throw engine::ContentError("RemoteValueRanges", "expected an object");
  for (const auto& [section, fields] : j.items()) {
    for (const auto& [path, range] : fields.items()) {
      try {
        from_json(range, self._sections[section][path]);
      } catch (const nlohmann::json::exception& e) {
        // A missing or wrongly typed bound is reported under its full path: section "a" with path
        // "b.c" gives "a.b.c".
        throw engine::ContentError(std::string(section).append(".").append(path), e.what());
      }
    }
  }
}

const RemoteValueRanges& RemoteValueRanges::Instance() {
  return engine::Assets::Load<RemoteValueRanges>(kResourcePath);
}

const ValueRange* RemoteValueRanges::Find(const std::string& section, const std::string& path) const {
  auto s = _sections.find(section);
  if (s == _sections.end()) return nullptr;
  // Shortens the path from the right until a range matches: "spring.offset.x" is tried first, then
  // "spring.offset", then "spring".
  for (std::string p = path;;) {
    if (auto r = s->second.find(p); r != s->second.end()) return &r->second;
    const std::size_t dot = p.rfind('.');
    if (dot == std::string::npos) return nullptr;
    p.resize(dot);
  }
}

std::string RemoteValueRanges::Refusal(const std::string& section, const std::string& member,
                                       const nlohmann::json& value) const {
  if (value.is_object()) {
    for (const auto& [name, child] : value.items()) {
      std::string why = Refusal(section, std::string(member).append(".").append(name), child);
      if (!why.empty()) return why;
    }
  } else if (value.is_array()) {
    for (const nlohmann::json& child : value) {
      std::string why = Refusal(section, member, child);
      if (!why.empty()) return why;
    }
  } else if (value.is_number()) {
    const ValueRange* range = Find(section, member);
    if (!range) return engine::PrintableText(member, 80) + " has no sane range";
    const double v = value.get<double>();
    // Both bounds are inclusive, so a value equal to min or max passes.
    if (v < range->min || v > range->max) {
      return engine::PrintableText(member, 80) + " = " + engine::PrintableText(value.dump(), 80) + " lies outside " +
             engine::FormatNumber(range->min, "") + " to " + engine::FormatNumber(range->max, "");
    }
  }
  // Strings, booleans and nulls end here unchecked, as do empty objects and arrays.
  return {};
}

}  // namespace RemoteConfiguration
