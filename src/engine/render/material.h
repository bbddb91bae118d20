#pragma once
/// How a surface looks: a shader by name and its named properties (colours, floats, vectors, textures) and
/// keywords. A material is shared by every renderer that lists it; MeshRenderer::material() makes a renderer its
/// own copy before a change.
///
/// Shaders and the properties they read:
///   "Standard"  lit paint and props: _BaseColor (or _Color), _MainTex, _Smoothness 0..1 (highlight size),
///               _Metallic 0..1, _Power (Fresnel rim exponent), _Multiply (sky reflection strength);
///               keyword _EMISSION adds _EmissionColor.
///   "Glass"     dark and reflective: _BaseColor (alpha = opacity), _Smoothness, _Multiply (reflection
///               strength); keyword _TINT_ONLY leaves the reflection out.
///   "CarPaint"  a base coat under a clear coat: _BaseColor, _Smoothness (the coat's gloss; matte below about
///               0.4), _Power (Fresnel rim exponent), _Multiply (reflection strength; above 1 the paint is
///               metallic, with flake); the vertex colour darkens it (baked occlusion).
///   "CarTrim"   a car's other surfaces: _BaseColor, _Smoothness, _Metallic 0..1, _Power, _Multiply, as
///               "Standard" without texture or emission; the vertex colour darkens it.
///   "Emissive"  lamps: _BaseColor, _EmissionColor (HDR intensity in rgb; the lamp's glow grows with it), _Glow
///               (a glow kept whatever the emission).
///   "CarPaint", "CarTrim" and "Glass" mirror the scene's environment (RenderSettings::environment).
///   "Unlit"     _BaseColor times _MainTex, fogged.
///   "Terrain"   vertex colours, or with keyword _SPLAT four layers _Layer0.._Layer3 (colours) weighted by
///               _SplatTex (r, g, b, a), each times its channel of the grain _MainTex laid on the world from above
///               (_Tiling repeats per metre); where the ground is steep the weights _Steep take over. Lit and
///               shadowed like "Standard", without a highlight.
///   "Particles/Additive", "Particles/Alpha"  soft round billboards tinted by vertex colour and _BaseColor.
///   "ContactShadow"  a soft dark blob under a body: _BaseColor alpha = darkness.
///   "Decal"     a soft mark on the ground (tyre marks): _BaseColor times the vertex colour, fading towards the
///               edges across uv x; transparent.
#include <map>
#include <memory>
#include <set>
#include <string>

#include "engine/math/math.h"

namespace engine {

class Texture;

/// Property names as integers, so code can look a name up once ("_BaseColor" → id); an id never changes.
class Shader {
 public:
  static int PropertyToID(const std::string& name);
  static const std::string& PropertyName(int id);
  /// True for the shader names listed above.
  static bool Exists(const std::string& name);
};

enum class RenderQueue { Opaque = 2000, Transparent = 3000 };

class Material {
 public:
  explicit Material(std::string shaderName = "Standard");
  Material(const Material& other) = default;
  Material& operator=(const Material& other) = default;

  std::string name;
  const std::string& shader() const { return _shader; }
  void SetShader(std::string shaderName) { _shader = std::move(shaderName); }
  /// Transparent materials draw after the opaque ones, back to front, without writing depth.
  bool transparent() const;
  /// Dual-sided materials draw both faces (leaves, thin props).
  bool doubleSided = false;
  /// Transparent materials draw in rising order of this, each order back to front: a floor's lacquer goes down
  /// before the shadows laid on it, and those before glass.
  int sortingOrder = 0;

  void SetColor(const std::string& property, const Color& c) { SetColor(Shader::PropertyToID(property), c); }
  void SetColor(int id, const Color& c);
  Color GetColor(const std::string& property) const { return GetColor(Shader::PropertyToID(property)); }
  Color GetColor(int id) const;
  void SetFloat(const std::string& property, float v) { SetFloat(Shader::PropertyToID(property), v); }
  void SetFloat(int id, float v);
  float GetFloat(const std::string& property) const { return GetFloat(Shader::PropertyToID(property)); }
  float GetFloat(int id) const;
  void SetVector(const std::string& property, const Vector4& v) { SetVector(Shader::PropertyToID(property), v); }
  void SetVector(int id, const Vector4& v);
  Vector4 GetVector(const std::string& property) const { return GetVector(Shader::PropertyToID(property)); }
  Vector4 GetVector(int id) const;
  void SetTexture(const std::string& property, std::shared_ptr<Texture> t) {
    SetTexture(Shader::PropertyToID(property), std::move(t));
  }
  void SetTexture(int id, std::shared_ptr<Texture> t);
  std::shared_ptr<Texture> GetTexture(const std::string& property) const {
    return GetTexture(Shader::PropertyToID(property));
  }
  std::shared_ptr<Texture> GetTexture(int id) const;
  bool HasProperty(const std::string& property) const { return HasProperty(Shader::PropertyToID(property)); }
  bool HasProperty(int id) const;

  /// The base colour ("_BaseColor").
  Color color() const;
  void SetColor(const Color& c);

  void EnableKeyword(const std::string& keyword) { _keywords.insert(keyword); }
  void DisableKeyword(const std::string& keyword) { _keywords.erase(keyword); }
  bool IsKeywordEnabled(const std::string& keyword) const { return _keywords.contains(keyword); }
  const std::set<std::string>& keywords() const { return _keywords; }

  /// Stored properties, by id, for the renderer.
  const std::map<int, Vector4>& vectors() const { return _vectors; }
  const std::map<int, std::shared_ptr<Texture>>& textures() const { return _textures; }

 private:
  std::string _shader;
  std::map<int, Vector4> _vectors;  // colours, floats (in x) and vectors alike
  std::map<int, std::shared_ptr<Texture>> _textures;
  std::set<std::string> _keywords;
};

}  // namespace engine
