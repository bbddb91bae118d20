#include "engine/assets/json_record.h"

namespace {

template <int N, class V>
void ReadComponents(const nlohmann::json& j, V& v) {
  static constexpr const char* kNames[] = {"x", "y", "z", "w"};
  if (j.is_array()) {
    if (j.size() != N) throw engine::ContentError("(vector)", "expected " + std::to_string(N) + " numbers");
    for (int i = 0; i < N; ++i) v[i] = j[i].get<float>();
    return;
  }
  if (!j.is_object()) throw engine::ContentError("(vector)", "expected an object or an array");
  for (int i = 0; i < N; ++i) {
    auto it = j.find(kNames[i]);
    if (it != j.end()) v[i] = it->get<float>();
  }
}

}  // namespace

namespace glm {
void to_json(nlohmann::json& j, const vec2& v) { j = {{"x", v.x}, {"y", v.y}}; }
void from_json(const nlohmann::json& j, vec2& v) { ReadComponents<2>(j, v); }
void to_json(nlohmann::json& j, const vec3& v) { j = {{"x", v.x}, {"y", v.y}, {"z", v.z}}; }
void from_json(const nlohmann::json& j, vec3& v) { ReadComponents<3>(j, v); }
void to_json(nlohmann::json& j, const vec4& v) { j = {{"x", v.x}, {"y", v.y}, {"z", v.z}, {"w", v.w}}; }
void from_json(const nlohmann::json& j, vec4& v) { ReadComponents<4>(j, v); }
void to_json(nlohmann::json& j, const quat& q) { j = {{"x", q.x}, {"y", q.y}, {"z", q.z}, {"w", q.w}}; }
void from_json(const nlohmann::json& j, quat& q) {
  vec4 v(q.x, q.y, q.z, q.w);
  ReadComponents<4>(j, v);
  q = quat(v.w, v.x, v.y, v.z);
}
}  // namespace glm

namespace engine {

void to_json(nlohmann::json& j, const Color& c) { j = {c.r, c.g, c.b, c.a}; }

void from_json(const nlohmann::json& j, Color& c) {
  if (j.is_string()) {
    const std::string text = j.get<std::string>();
    if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9))
      throw ContentError("(colour)", "expected #RRGGBB or #RRGGBBAA");
    c = Color::FromHex(text.c_str());
  } else if (j.is_array()) {
    if (j.size() < 3 || j.size() > 4) throw ContentError("(colour)", "expected 3 or 4 numbers");
    c = {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j.size() == 4 ? j[3].get<float>() : 1.0F};
  } else if (j.is_object()) {
    c.r = j.value("r", c.r);
    c.g = j.value("g", c.g);
    c.b = j.value("b", c.b);
    c.a = j.value("a", c.a);
  } else {
    throw ContentError("(colour)", "expected a colour");
  }
}

void to_json(nlohmann::json& j, const Keyframe& k) {
  j = {{"time", k.time}, {"value", k.value}, {"inTangent", k.inTangent}, {"outTangent", k.outTangent}};
}

void from_json(const nlohmann::json& j, Keyframe& k) {
  if (j.is_array()) {
    if (j.size() < 2) throw ContentError("(key)", "expected [time, value]");
    k.time = j[0].get<float>();
    k.value = j[1].get<float>();
    k.inTangent = j.size() > 2 ? j[2].get<float>() : 0.0F;
    k.outTangent = j.size() > 3 ? j[3].get<float>() : k.inTangent;
    return;
  }
  k.time = j.value("time", 0.0F);
  k.value = j.value("value", 0.0F);
  k.inTangent = j.value("inTangent", 0.0F);
  k.outTangent = j.value("outTangent", 0.0F);
}

void to_json(nlohmann::json& j, const AnimationCurve& c) { j = c.keys(); }

void from_json(const nlohmann::json& j, AnimationCurve& c) {
  const nlohmann::json& keys = j.is_object() ? j.at("keys") : j;
  if (!keys.is_array()) throw ContentError("(curve)", "expected a list of keys");
  c = AnimationCurve(keys.get<std::vector<Keyframe>>());
}

}  // namespace engine
