/*
 * Lays tyre marks as strips of quads and draws them. A caller passes each contact point to
 * AddSkidMark() with the index it got back last time, which chains the points; -1 starts a new
 * chain. Each ground has a Strip, a ring of segments that overwrites its oldest, split into chunks
 * with a mesh each. Laying a mark only flags the chunks it touched, and LateUpdate() rebuilds
 * those. Links between segments carry a generation number, so a link to an overwritten slot is
 * recognised as broken.
 */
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
  // Growing the vector can move the strips, so a Strip reference must not be kept across a call
  // with a higher index.
  if (groundIndex >= static_cast<int>(_strips.size())) _strips.resize(static_cast<std::size_t>(groundIndex) + 1);
  Strip& strip = _strips[static_cast<std::size_t>(groundIndex)];
  // Segments and chunks are set aside at a ground's first mark, so grounds without marks cost
  // little.
  if (strip.segments.empty()) {
    strip.segments.resize(kMaxSegments);
    strip.chunks.resize(kMaxSegments / kChunkSegments);
  }
  return strip;
}

const Skidmarks::Segment* Skidmarks::Before(const Strip& strip, const Segment& s) {
  if (s.previous < 0) return nullptr;
  const Segment& p = strip.segments[static_cast<std::size_t>(s.previous)];
  // The slot may have been reused since the link was made; a differing generation then means there
  // is no predecessor.
  return p.generation == s.previousGeneration ? &p : nullptr;
}

void Skidmarks::MarkDirty(Strip& strip, int index) {
  strip.chunks[static_cast<std::size_t>(index / kChunkSegments)].dirty = true;
}

int Skidmarks::AddSkidMark(Vector3 point, Vector3 normal, float intensity, int lastIndex, int groundIndex,
                           float width) {
  if (groundIndex < 0) return -1;
  // Indices belong to one ground's strip, so a call that changes the ground lays nothing and
  // returns -1 for the caller to start from.
  if (groundIndex != _lastGroundIndex) {
    _lastGroundIndex = groundIndex;
    return -1;
  }
  Strip& strip = StripFor(groundIndex);
  const float normalLength = glm::length(normal);
  normal = normalLength > 1e-6F ? normal / normalLength : Vector3(0, 1, 0);
  const Vector3 lifted = point + normal * kLift;
  Segment* previous =
      lastIndex >= 0 && lastIndex < kMaxSegments ? &strip.segments[static_cast<std::size_t>(lastIndex)] : nullptr;

  const float halfWidth = width * 0.5F;
  Vector3 side(0);  // unit, across the path
  if (previous) {
    const Vector3 along = lifted - previous->point;
    const float length = glm::length(along);
    // The old index goes back with `previous` untouched, so short moves add up until they are long
    // enough for a segment.
    if (length < kMinSegmentLength) return lastIndex;
    side = glm::cross(previous->normal, along);
    const float sideLength = glm::length(side);
    // This is the sine of the angle between path and surface: 0 along the ground, 1 straight along
    // the normal.
    const float climb = std::fabs(glm::dot(along, previous->normal)) / length;
    // A jump, a teleport or a step up a kerb is never bridged: the mark starts afresh here.
    if (length > kMaxSegmentLength || climb > kMaxClimb || sideLength < 1e-6F) {
      previous = nullptr;
    } else {
      side /= sideLength;
    }
  }
  if (previous) {
    if (Before(strip, *previous)) {
      // The joint's edge bisects the two segments' directions, so their edges meet instead of crossing; a bend
      // sharper than a tyre's path can take (a car spinning on the spot) ends the strip.
      const Vector3 previousSide = glm::normalize(previous->right - previous->left);
      // Both vectors have length 1, so the dot product is the cosine of the bend: 1 straight on, 0
      // at a right angle.
      const float turn = glm::dot(previousSide, side);
      if (turn < kMaxTurnCos) {
        previous = nullptr;
      } else {
        const Vector3 joint = glm::normalize(previousSide + side);
        previous->left = previous->point - joint * halfWidth;
        previous->right = previous->point + joint * halfWidth;
      }
    } else {
      // A strip's first point takes its edge from its first segment's direction.
      previous->left = previous->point - side * halfWidth;
      previous->right = previous->point + side * halfWidth;
    }
  }

  Segment s;
  s.point = lifted;
  s.normal = normal;
  // Slip only a little past the threshold already marks the road; a full slide lays it at the colour's opacity.
  s.intensity = engine::Clamp01(kFaintestMark + intensity * kMarkGain);
  s.previous = previous ? lastIndex : -1;
  s.previousGeneration = previous ? previous->generation : 0;
  // For the first point of a strip this edge is provisional: it is not drawn, and the next segment
  // rewrites it once a direction is known.
  s.left = lifted - side * halfWidth;
  s.right = lifted + side * halfWidth;

  const int index = strip.next;
  Segment& slot = strip.segments[static_cast<std::size_t>(index)];
  // A reused slot gets a new generation, which breaks the strip that used to continue from it.
  s.generation = slot.generation + 1;
  slot = s;
  if (previous) {
    previous->continued = true;
    // The earlier quad has a new end edge and loses its fade-out, and it may lie in another chunk
    // than the new segment.
    MarkDirty(strip, lastIndex);
  }
  strip.next = (strip.next + 1) % kMaxSegments;
  // The count stops at kMaxSegments, from where each new mark replaces the oldest.
  strip.count = std::min(strip.count + 1, kMaxSegments);
  MarkDirty(strip, index);
  return index;
}

// For points A, B and C, the quad A-B runs from 0 to B's intensity and B-C from B's intensity to
// 0; a further point D lifts the end of B-C to C's intensity.
std::optional<Skidmarks::Quad> Skidmarks::QuadOf(const Strip& strip, const Segment& s) {
  const Segment* p = Before(strip, s);
  if (!p) return std::nullopt;
  // A strip fades in over its first segment and out over its last.
  const float startAlpha = Before(strip, *p) ? p->intensity : 0.0F;
  const float endAlpha = s.continued ? s.intensity : 0.0F;
  return Quad{p->left, p->right, s.left, s.right, startAlpha, endAlpha};
}

std::vector<Skidmarks::Quad> Skidmarks::quads(int groundIndex) const {
  std::vector<Quad> out;
  if (groundIndex < 0 || groundIndex >= static_cast<int>(_strips.size())) return out;
  const Strip& strip = _strips[static_cast<std::size_t>(groundIndex)];
  for (const Segment& s : strip.segments) {
    if (auto quad = QuadOf(strip, s)) out.push_back(*quad);
  }
  return out;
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
  // Made once for each ground and shared by its chunks; an index outside the table keeps the dark
  // default colour.
  if (!strip.material) {
    strip.material = std::make_shared<engine::Material>("Decal");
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
    // Points go into the mesh as they were passed in and the holder adds no offset, so moving or
    // turning this object would shift the marks already laid.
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
  _uvs.clear();
  _triangles.clear();
  const std::size_t first = static_cast<std::size_t>(chunkIndex) * kChunkSegments;
  for (std::size_t k = first; k < first + kChunkSegments; ++k) {
    const auto quad = QuadOf(strip, strip.segments[k]);
    if (!quad) continue;
    const auto base = static_cast<std::uint32_t>(_vertices.size());
    for (const Vector3& v : {quad->startLeft, quad->startRight, quad->endLeft, quad->endRight}) {
      _vertices.push_back(v);
    }
    for (int n = 0; n < 4; ++n) _normals.push_back(strip.segments[k].normal);
    for (const engine::Vector2& uv :
         {engine::Vector2(0, 0), engine::Vector2(1, 0), engine::Vector2(0, 1), engine::Vector2(1, 1)}) {
      _uvs.push_back(uv);
    }
    const engine::Color start{1, 1, 1, quad->startAlpha};
    const engine::Color end{1, 1, 1, quad->endAlpha};
    for (const engine::Color& c : {start, start, end, end}) _colors.push_back(c);
    // Two triangles share the diagonal from startRight to endLeft. The second quad has base 4 and
    // gives 4, 6, 5 and 5, 6, 7.
    for (std::uint32_t n : {0U, 2U, 1U, 1U, 2U, 3U}) _triangles.push_back(base + n);
  }
  engine::Mesh& mesh = *chunk.mesh;
  mesh.Clear();
  mesh.SetVertices(_vertices);
  mesh.SetNormals(_normals);
  mesh.SetUVs(_uvs);
  mesh.SetColors(_colors);
  mesh.SetTriangles(_triangles);
  mesh.RecalculateBounds();
}
