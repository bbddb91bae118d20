#pragma once
/// JSON field lists for plain records and assets. Reading overwrites only the fields that the JSON names, so the same
/// code loads an authored asset and lays a remote-configuration object over it. A bad value names its field.
#include <cmath>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/math/curve.h"
#include "engine/math/math.h"

namespace engine {

/// A content or configuration value that cannot be read. `what()` reads "<file>: <field path>: <reason>".
class ContentError : public std::runtime_error {
 public:
  ContentError(std::string field, const std::string& reason)
      : std::runtime_error(field + ": " + reason), _field(std::move(field)) {}
  const std::string& field() const { return _field; }

 private:
  std::string _field;
};

namespace json_detail {
/// A number that the field's type cannot hold exactly is refused, where the library would wrap or truncate it
/// silently: 3000000000 for an int, 2.5 for a whole number, 1e39 for a float.
template <class T>
void CheckNumberFits(const nlohmann::json& v, const char* name) {
  if (!v.is_number()) return;  // other types are the library's own type errors
  if constexpr (std::is_integral_v<T> && !std::is_same_v<T, bool>) {
    bool fits = false;
    if (v.is_number_unsigned()) {
      fits = std::in_range<T>(v.get<std::uint64_t>());
    } else if (v.is_number_integer()) {
      fits = std::in_range<T>(v.get<std::int64_t>());
    } else {
      const double d = v.get<double>();
      fits = d == std::trunc(d) && d >= static_cast<double>(std::numeric_limits<T>::min()) &&
             d < std::ldexp(1.0, std::numeric_limits<T>::digits);
    }
    if (!fits) throw ContentError(name, v.dump() + " does not fit a whole number of this field's size");
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(static_cast<T>(v.get<double>()))) throw ContentError(name, v.dump() + " is too large");
  }
}

template <class T>
void ReadField(const nlohmann::json& j, const char* name, T& field) {
  auto it = j.find(name);
  if (it == j.end()) return;
  CheckNumberFits<T>(*it, name);
  try {
    it->get_to(field);
  } catch (const ContentError& e) {
    throw ContentError(std::string(name) + "." + e.field(), std::string(e.what()).substr(e.field().size() + 2));
  } catch (const nlohmann::json::exception& e) {
    throw ContentError(name, e.what());
  }
}
}  // namespace json_detail

/// Overwrites `target`'s named fields from `j`; throws ContentError naming the first bad field.
template <class T>
void OverwriteFromJson(const nlohmann::json& j, T& target) {
  if (!j.is_object()) throw ContentError("(root)", "expected an object");
  from_json(j, target);
}

}  // namespace engine

#define ZARVO_JSON_WRITE_FIELD(f) j[#f] = self.f;
#define ZARVO_JSON_READ_FIELD(f) ::engine::json_detail::ReadField(j, #f, self.f);

/// Inside a record: ZARVO_JSON_FIELDS(Type, field1, field2, ...).
#define ZARVO_JSON_FIELDS(Type, ...)                                               \
  friend void to_json(nlohmann::json& j, const Type& self) {                       \
    j = nlohmann::json::object();                                                  \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZARVO_JSON_WRITE_FIELD, __VA_ARGS__)) \
  }                                                                                \
  friend void from_json(const nlohmann::json& j, Type& self) {                     \
    if (!j.is_object()) throw ::engine::ContentError(#Type, "expected an object"); \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZARVO_JSON_READ_FIELD, __VA_ARGS__))  \
  }

// Vectors and quaternions read from {"x":..,"y":..} (fields that are missing stay) or from [x, y, ...].
namespace glm {
void to_json(nlohmann::json& j, const vec2& v);
void from_json(const nlohmann::json& j, vec2& v);
void to_json(nlohmann::json& j, const vec3& v);
void from_json(const nlohmann::json& j, vec3& v);
void to_json(nlohmann::json& j, const vec4& v);
void from_json(const nlohmann::json& j, vec4& v);
void to_json(nlohmann::json& j, const quat& q);
void from_json(const nlohmann::json& j, quat& q);
}  // namespace glm

namespace engine {
void to_json(nlohmann::json& j, const Color& c);
/// A colour from "#RRGGBB[AA]", [r, g, b(, a)] or {"r":..}.
void from_json(const nlohmann::json& j, Color& c);
void to_json(nlohmann::json& j, const Keyframe& k);
void from_json(const nlohmann::json& j, Keyframe& k);
void to_json(nlohmann::json& j, const AnimationCurve& c);
/// A curve from [[time, value], ...] or [{"time":..,"value":..,"inTangent":..}, ...] or {"keys": [...]}.
void from_json(const nlohmann::json& j, AnimationCurve& c);
}  // namespace engine
