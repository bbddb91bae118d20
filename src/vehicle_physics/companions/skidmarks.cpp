#include "vehicle_physics/companions/skidmarks.h"

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "vehicle_physics/vehicle_physics_settings.h"

using engine::Vector3;

Skidmarks* Skidmarks::Instance() {
  if (!engine::Application::Exists()) return nullptr;
  engine::Scene& active = engine::Application::Current().scenes().activeScene();
  for (Skidmarks* found : engine::FindObjectsOfType<Skidmarks>(true)) {
    if (found->gameObject().scene() == &active) return found;
  }
  return &engine::CreateGameObject("Skidmarks").AddComponent<Skidmarks>();
}

void Skidmarks::Awake() {
  const VehiclePhysicsGroundMaterials* table = VehiclePhysicsGroundMaterials::Instance();
  _strips.resize(table ? table->frictions.size() : 1);
}

int Skidmarks::segmentCount(int groundIndex) const {
  if (groundIndex < 0 || groundIndex >= static_cast<int>(_strips.size())) return 0;
  return _strips[static_cast<std::size_t>(groundIndex)].count;
}

Skidmarks::Strip& Skidmarks::StripFor(int groundIndex) {
  if (groundIndex >= static_cast<int>(_strips.size())) _strips.resize(static_cast<std::size_t>(groundIndex) + 1);
  Strip& strip = _strips[static_cast<std::size_t>(groundIndex)];
  if (strip.segments.empty()) {
    strip.segments.resize(kMaxSegments);
    strip.chunks.resize(kMaxSegments / kChunkSegments);
  }
  return strip;
}

int Skidmarks::AddSkidMark(Vector3 point, Vector3 normal, float intensity, int lastIndex, int groundIndex,
                           float width) {
  if (groundIndex < 0) return -1;
  if (groundIndex != _lastGroundIndex) {
    _lastGroundIndex = groundIndex;
    return -1;
  }
  Strip& strip = StripFor(groundIndex);
  const Segment* previous =
      lastIndex >= 0 && lastIndex < kMaxSegments ? &strip.segments[static_cast<std::size_t>(lastIndex)] : nullptr;
  if (previous && glm::length(point - previous->point) < kMinSegmentLength) return lastIndex;

  Segment s;
  s.point = point + normal * kLift;
  s.normal = normal;
  s.intensity = engine::Clamp01(intensity);
  s.previous = previous ? lastIndex : -1;
  s.previousGeneration = previous ? previous->generation : 0;
  const Vector3 along = previous ? point - previous->point : Vector3(0, 0, 1);
  Vector3 side = glm::cross(normal, along);
  const float len = glm::length(side);
  side = len > 1e-6F ? side / len * (width * 0.5F) : Vector3(width * 0.5F, 0, 0);
  s.left = s.point - side;
  s.right = s.point + side;

  const int index = strip.next;
  Segment& slot = strip.segments[static_cast<std::size_t>(index)];
  // A reused slot gets a new generation, which breaks the strip that used to continue from it.
  s.generation = slot.generation + 1;
  slot = s;
  strip.next = (strip.next + 1) % kMaxSegments;
  strip.count = std::min(strip.count + 1, kMaxSegments);
  strip.chunks[static_cast<std::size_t>(index / kChunkSegments)].dirty = true;
  return index;
}

void Skidmarks::LateUpdate() {
  for (std::size_t i = 0; i < _strips.size(); ++i) {
    Strip& strip = _strips[i];
    for (std::size_t c = 0; c < strip.chunks.size(); ++c) {
      if (strip.chunks[c].dirty) Rebuild(strip, static_cast<int>(i), static_cast<int>(c));
    }
  }
}

void Skidmarks::Rebuild(Strip& strip, int groundIndex, int chunkIndex) {
  Chunk& chunk = strip.chunks[static_cast<std::size_t>(chunkIndex)];
  chunk.dirty = false;
  if (!strip.material) {
    strip.material = std::make_shared<engine::Material>("Unlit");
    strip.material->name = "Skidmark";
    engine::Color color{0.05F, 0.05F, 0.05F, 0.8F};
    if (const auto* table = VehiclePhysicsGroundMaterials::Instance();
        table && groundIndex < static_cast<int>(table->frictions.size())) {
      color = table->frictions[static_cast<std::size_t>(groundIndex)].skidmarkColor;
    }
    strip.material->SetColor(color);
  }
  if (!chunk.mesh) {
    chunk.mesh = std::make_shared<engine::Mesh>("Skidmarks");
    engine::GameObject& go = engine::CreateGameObject("Skidmarks " + std::to_string(groundIndex));
    go.transform().SetParent(&transform(), false);
    go.AddComponent<engine::MeshFilter>().SetMesh(chunk.mesh);
    auto& renderer = go.AddComponent<engine::MeshRenderer>();
    renderer.shadowCastingMode = engine::ShadowCastingMode::Off;
    renderer.SetSharedMaterial(strip.material);
    chunk.holder = &go;
  }
  _vertices.clear();
  _normals.clear();
  _colors.clear();
  _triangles.clear();
  const std::size_t first = static_cast<std::size_t>(chunkIndex) * kChunkSegments;
  for (std::size_t k = first; k < first + kChunkSegments; ++k) {
    const Segment& s = strip.segments[k];
    if (s.previous < 0) continue;
    const Segment& p = strip.segments[static_cast<std::size_t>(s.previous)];
    if (p.generation != s.previousGeneration) continue;
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (const Vector3& v : {p.left, p.right, s.left, s.right}) _vertices.push_back(v);
    for (int n = 0; n < 4; ++n) _normals.push_back(s.normal);
    const engine::Color faded{1, 1, 1, p.intensity};
    const engine::Color full{1, 1, 1, s.intensity};
    for (const engine::Color& c : {faded, faded, full, full}) _colors.push_back(c);
    for (std::uint32_t n : {0U, 2U, 1U, 1U, 2U, 3U}) _triangles.push_back(base + n);
  }
  engine::Mesh& mesh = *chunk.mesh;
  mesh.Clear();
  mesh.SetVertices(_vertices);
  mesh.SetNormals(_normals);
  mesh.SetColors(_colors);
  mesh.SetTriangles(_triangles);
  mesh.RecalculateBounds();
}
