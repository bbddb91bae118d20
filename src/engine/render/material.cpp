/*
 * Stores a material's values in two maps keyed by property id, with colours, floats and vectors
 * sharing one map of four-component vectors. Calls that take a name hash it to an id first, which
 * also records the name so that PropertyName can turn the id back. Reading a property that was
 * never set gives zeros or null, so HasProperty is what tells unset from zero.
 */
#include "engine/render/material.h"

#include <array>
#include <cstdint>
#include <unordered_map>

#include "engine/core/globals.h"

namespace engine {

namespace {

struct PropertyNames {
  std::unordered_map<int, std::string> names;
};

// The Hidden/ shaders are absent, so Exists is false for them although ProgramCache can build
// them.
constexpr std::array kShaders{"Standard", "Glass",           "CarPaint",           "CarTrim",       "Emissive", "Unlit",
                              "Terrain",  "Particles/Alpha", "Particles/Additive", "ContactShadow", "Decal"};

}  // namespace

int Shader::PropertyToID(const std::string& name) {
  // "_Color" is the older name of the base colour: both reach the same property.
  const std::string& key = name == "_Color" ? std::string("_BaseColor") : name;
  // The id is a hash of the name (FNV-1a), so an id looked up once stays right for every later application.
  std::uint32_t hash = 2166136261u;
  for (const char ch : key) hash = (hash ^ static_cast<std::uint8_t>(ch)) * 16777619u;
  // Clearing the top bit keeps ids from being negative: a hash of 0x80000005 becomes 5.
  const int id = static_cast<int>(hash & 0x7FFFFFFFu);
  Globals::Get<PropertyNames>().names.emplace(id, key);
  return id;
}

const std::string& Shader::PropertyName(int id) {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string kUnknown;
  const auto& names = Globals::Get<PropertyNames>().names;
  auto it = names.find(id);
  return it == names.end() ? kUnknown : it->second;
}

bool Shader::Exists(const std::string& name) {
  for (const char* s : kShaders) {
    if (name == s) return true;
  }
  return false;
}

Material::Material(std::string shaderName) : _shader(std::move(shaderName)) {
  SetColor("_BaseColor", Color{1, 1, 1, 1});
}

// Decided by shader name alone: a "Standard" material with a base alpha of 0.5 still counts as
// opaque.
bool Material::transparent() const {
  return _shader == "Glass" || _shader.starts_with("Particles/") || _shader == "ContactShadow" || _shader == "Decal";
}

void Material::SetColor(int id, const Color& c) { _vectors[id] = c.ToVector(); }
Color Material::GetColor(int id) const {
  auto it = _vectors.find(id);
  if (it == _vectors.end()) return {0, 0, 0, 0};
  return {it->second.x, it->second.y, it->second.z, it->second.w};
}
// Replaces the whole vector: after (1, 2, 3, 4), setting 5 leaves (5, 0, 0, 0).
void Material::SetFloat(int id, float v) { _vectors[id] = Vector4{v, 0, 0, 0}; }
float Material::GetFloat(int id) const {
  auto it = _vectors.find(id);
  return it == _vectors.end() ? 0.0F : it->second.x;
}
void Material::SetVector(int id, const Vector4& v) { _vectors[id] = v; }
Vector4 Material::GetVector(int id) const {
  auto it = _vectors.find(id);
  return it == _vectors.end() ? Vector4{0} : it->second;
}
void Material::SetTexture(int id, std::shared_ptr<Texture> t) { _textures[id] = std::move(t); }
std::shared_ptr<Texture> Material::GetTexture(int id) const {
  auto it = _textures.find(id);
  return it == _textures.end() ? nullptr : it->second;
}
bool Material::HasProperty(int id) const { return _vectors.contains(id) || _textures.contains(id); }

Color Material::color() const { return GetColor(Shader::PropertyToID("_BaseColor")); }
void Material::SetColor(const Color& c) { SetColor(Shader::PropertyToID("_BaseColor"), c); }

}  // namespace engine
