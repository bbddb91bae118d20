/*
 * Turns collider components into Bullet shapes and tells the physics world when they appear,
 * change or go. Enabling registers a collider and disabling removes it; the setters only store a
 * value and call ShapeChanged, which marks a registered collider for rebuilding. BuildShape then
 * reads the current fields and returns a Shape holding the Bullet object, its offset from the
 * object, a volume, and any vertex, index or height buffers Bullet points into. Those buffers must
 * live, unmoved, as long as the Bullet shape does. A Shape whose inner shape is null means there
 * is nothing to collide with, so callers must check for it.
 */
#include "engine/physics/collider.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/physics/simulation.h"
#include "engine/physics/terrain.h"
#include "engine/scene/game_object.h"

namespace engine {
using physics_detail::Shape;
using physics_detail::ToBt;

namespace {

/// Bullet keeps a collision margin around convex shapes; small shapes get a smaller one so they keep their size.
void FitMargin(btConvexInternalShape& shape, float smallestHalfExtent) {
  // The margin is a fifth of the smallest half extent, held between 0.001 and 0.04: a half extent
  // of 0.05 gives 0.01, and from 0.2 upwards it stays at 0.04.
  shape.setMargin(std::min(0.04F, std::max(0.001F, 0.2F * smallestHalfExtent)));
}

// Expects `offset` and `volume` already scaled, because nothing applies the object's scale
// afterwards. The offset carries no rotation.
std::unique_ptr<Shape> Placed(std::unique_ptr<btCollisionShape> shape, const Vector3& offset, float volume) {
  auto built = std::make_unique<Shape>();
  built->shape = std::move(shape);
  built->local = btTransform(btQuaternion::getIdentity(), ToBt(offset));
  built->volume = volume;
  return built;
}

}  // namespace

// Defined here because the unique_ptr to ColliderSlot needs the complete type, which the header
// only declares.
Collider::Collider() = default;
Collider::~Collider() = default;

void Collider::OnEnable() { PhysicsWorld::Current().AddCollider(*this); }

void Collider::OnDisable() {
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->RemoveCollider(*this);
}

// Without a world or a slot there is nothing to mark; a later BuildShape reads the new values
// anyway.
void Collider::ShapeChanged() {
  if (PhysicsWorld* world = PhysicsWorld::Find(); world && _slot) world->MarkShapeChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const { return _slot && _slot->placed ? _slot->owner : nullptr; }

// A placed collider gets its box from the world. Otherwise a temporary shape is built just for
// this call, which for a large mesh or terrain costs a full build each time.
Bounds Collider::bounds() const {
  if (PhysicsWorld* world = PhysicsWorld::Find(); world && _slot && _slot->placed) return world->BoundsOf(*this);
  // Not simulated yet: place a freshly built shape where the object stands.
  const Transform& t = transform();
  // Being under a Rigidbody is passed on because a mesh then becomes a hull, as it would in
  // simulation.
  const std::unique_ptr<Shape> shape = BuildShape(t.lossyScale(), GetComponentInParent<Rigidbody>() != nullptr);
  if (!shape || !shape->shape) return Bounds{t.position(), Vector3{0}};
  btVector3 lo, hi;
  // The product applies the shape's own offset first and the object's pose second; swapping them
  // would leave the offset unrotated.
  shape->shape->getAabb(physics_detail::Pose(t.position(), t.rotation()) * shape->local, lo, hi);
  return Bounds::FromMinMax(physics_detail::FromBt(lo), physics_detail::FromBt(hi));
}

// Box ----------------------------------------------------------------------------------------------------------------

BoxCollider::BoxCollider(const Vector3& center, const Vector3& size) : _center(center), _size(size) {}
void BoxCollider::SetCenter(const Vector3& c) {
  _center = c;
  ShapeChanged();
}
void BoxCollider::SetSize(const Vector3& s) {
  _size = s;
  ShapeChanged();
}

std::unique_ptr<Shape> BoxCollider::BuildShape(const Vector3& scale, bool /*forBody*/) const {
  // A mirrored scale is negative, so the absolute value keeps extents positive, and the floor
  // keeps a flat box from reaching zero thickness. Size (2, 1, 1) at scale (-1, 1, 1) gives half
  // extents (1, 0.5, 0.5) and volume 2. The centre keeps the sign, so mirroring moves it to the
  // other side.
  const Vector3 half = glm::max(glm::abs(_size * scale) * 0.5F, Vector3{1e-4F});
  auto box = std::make_unique<btBoxShape>(ToBt(half));
  FitMargin(*box, std::min({half.x, half.y, half.z}));  // a box keeps its outer size when its margin changes
  return Placed(std::move(box), _center * scale, 8 * half.x * half.y * half.z);
}

// Sphere -------------------------------------------------------------------------------------------------------------

SphereCollider::SphereCollider(const Vector3& center, float radius) : _center(center), _radius(radius) {}
void SphereCollider::SetCenter(const Vector3& c) {
  _center = c;
  ShapeChanged();
}
void SphereCollider::SetRadius(float r) {
  _radius = r;
  ShapeChanged();
}

std::unique_ptr<Shape> SphereCollider::BuildShape(const Vector3& scale, bool /*forBody*/) const {
  const Vector3 s = glm::abs(scale);
  // A sphere cannot stretch, so the largest axis decides: radius 0.5 at scale (1, 2, -3) gives
  // 1.5. The volume below is 4/3 pi r cubed.
  const float r = std::max(1e-4F, _radius * std::max({s.x, s.y, s.z}));
  return Placed(std::make_unique<btSphereShape>(r), _center * scale, 4.18879F * r * r * r);
}

// Capsule ------------------------------------------------------------------------------------------------------------

CapsuleCollider::CapsuleCollider(const Vector3& center, float radius, float height, Direction direction)
    : _center(center), _radius(radius), _height(height), _direction(direction) {}
void CapsuleCollider::SetCenter(const Vector3& c) {
  _center = c;
  ShapeChanged();
}
void CapsuleCollider::SetRadius(float r) {
  _radius = r;
  ShapeChanged();
}
void CapsuleCollider::SetHeight(float h) {
  _height = h;
  ShapeChanged();
}
void CapsuleCollider::SetDirection(Direction d) {
  _direction = d;
  ShapeChanged();
}

std::unique_ptr<Shape> CapsuleCollider::BuildShape(const Vector3& scale, bool /*forBody*/) const {
  const Vector3 s = glm::abs(scale);
  // Direction's values double as vector indices, so X, Y and Z must stay 0, 1 and 2.
  const int axis = static_cast<int>(_direction);
  const float along = s[axis];
  // The modulo picks the two other axes: for Y (1) they are 2 and 0. The larger one scales the
  // radius, keeping the cross-section round.
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float r = std::max(1e-4F, _radius * across);
  // The height includes both caps; what is left between them is the cylinder.
  const float cylinder = std::max(0.0F, _height * along - 2 * r);
  std::unique_ptr<btCollisionShape> shape;
  // Bullet takes the cylinder length, not the full height: radius 0.5 and height 2 pass 1. A
  // height below the diameter passes 0, which leaves a sphere.
  switch (_direction) {
    case Direction::X:
      shape = std::make_unique<btCapsuleShapeX>(r, cylinder);
      break;
    case Direction::Y:
      shape = std::make_unique<btCapsuleShape>(r, cylinder);
      break;
    case Direction::Z:
      shape = std::make_unique<btCapsuleShapeZ>(r, cylinder);
      break;
  }
  // Cylinder plus the two caps, which together make one sphere: pi r² times (cylinder + 4r/3).
  return Placed(std::move(shape), _center * scale, kPi * r * r * (cylinder + 4 * r / 3));
}

// Mesh ---------------------------------------------------------------------------------------------------------------

MeshCollider::MeshCollider(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices, bool convex)
    : _vertices(std::move(vertices)), _indices(std::move(indices)), _convex(convex) {}

// Indices are not checked here; BuildShape skips the bad ones when it builds a triangle mesh.
void MeshCollider::SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices) {
  _vertices = std::move(vertices);
  _indices = std::move(indices);
  ShapeChanged();
}
void MeshCollider::SetConvex(bool convex) {
  _convex = convex;
  ShapeChanged();
}

// Scale is baked into the copied vertices, so the Bullet shape needs no scaling of its own. With
// no vertices the result has a null shape.
std::unique_ptr<Shape> MeshCollider::BuildShape(const Vector3& scale, bool forBody) const {
  auto built = std::make_unique<Shape>();
  if (_vertices.empty()) return built;
  Vector3 lo = _vertices.front() * scale;
  Vector3 hi = lo;
  built->vertices.reserve(_vertices.size());
  for (const Vector3& v : _vertices) {
    const Vector3 p = v * scale;
    lo = glm::min(lo, p);
    hi = glm::max(hi, p);
    built->vertices.push_back(ToBt(p));
  }
  // The volume is that of the bounding box, not of the mesh itself. The floor keeps a flat mesh
  // from having zero volume.
  const Vector3 extent = glm::max(hi - lo, Vector3{1e-3F});
  built->volume = extent.x * extent.y * extent.z;

  // Bullet's BVH triangle mesh is meant for static geometry, so anything on a body becomes a hull,
  // which ignores the indices.
  if (_convex || forBody) {
    // The stride is a whole btVector3, which is padded beyond its three coordinates.
    auto hull = std::make_unique<btConvexHullShape>(&built->vertices[0].x(), static_cast<int>(built->vertices.size()),
                                                    static_cast<int>(sizeof(btVector3)));
    hull->optimizeConvexHull();
    hull->setMargin(std::min(0.01F, 0.1F * std::min({extent.x, extent.y, extent.z})));  // grows the hull
    built->shape = std::move(hull);
    return built;
  }

  // Only whole triangles whose corners exist.
  const auto count = static_cast<std::uint32_t>(_vertices.size());
  // Leftover indices are dropped: with 7 of them, i stops after 0 and 3. A triangle with one bad
  // corner is skipped whole, so the list stays a multiple of three.
  for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
    if (_indices[i] >= count || _indices[i + 1] >= count || _indices[i + 2] >= count) continue;
    for (int k = 0; k < 3; ++k) built->indices.push_back(static_cast<int>(_indices[i + static_cast<std::size_t>(k)]));
  }
  if (built->indices.empty()) return built;
  // Only pointers into built's vectors are stored, so both must be complete by now; growing either
  // later would leave Bullet reading freed memory.
  btIndexedMesh part;
  part.m_numTriangles = static_cast<int>(built->indices.size() / 3);
  part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(built->indices.data());
  part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int));
  part.m_numVertices = static_cast<int>(built->vertices.size());
  part.m_vertexBase = reinterpret_cast<const unsigned char*>(&built->vertices[0].x());
  part.m_vertexStride = static_cast<int>(sizeof(btVector3));
  // Holds while Bullet is built with single-precision scalars, since the vertices are btVector3.
  part.m_vertexType = PHY_FLOAT;
  built->meshInterface = std::make_unique<btTriangleIndexVertexArray>();
  built->meshInterface->addIndexedMesh(part, PHY_INTEGER);
  auto mesh = std::make_unique<btBvhTriangleMeshShape>(built->meshInterface.get(), true);
  built->edgeInfo = std::make_unique<btTriangleInfoMap>();
  // Records how neighbouring triangles meet, so contacts on shared edges can be corrected. The
  // shape keeps a pointer to this map, so built owns both.
  btGenerateInternalEdgeInfo(mesh.get(), built->edgeInfo.get());
  built->shape = std::move(mesh);
  return built;
}

// Terrain ------------------------------------------------------------------------------------------------------------

TerrainCollider::TerrainCollider(Terrain* terrain) : _terrain(terrain) {}

// An explicitly set terrain wins; when that reference is null, the one on the same object is used.
Terrain* TerrainCollider::terrain() const {
  if (Terrain* t = _terrain.get()) return t;
  return GetComponent<Terrain>();
}

void TerrainCollider::SetTerrain(Terrain* terrain) {
  _terrain = terrain;
  ShapeChanged();
}

// The object's scale is ignored: all dimensions come from the terrain data. No terrain, a
// resolution under 2 or too few samples gives a null shape.
std::unique_ptr<Shape> TerrainCollider::BuildShape(const Vector3& /*scale*/, bool /*forBody*/) const {
  auto built = std::make_unique<Shape>();
  const Terrain* t = terrain();
  if (!t) return built;
  const TerrainData& data = t->terrainData();
  const int res = data.heightmapResolution;
  if (res < 2 || data.heights.size() < static_cast<std::size_t>(res) * static_cast<std::size_t>(res)) return built;
  // Bullet reads this copy in place rather than taking its own, so it must not be resized once the
  // field exists.
  built->heights.resize(static_cast<std::size_t>(res) * static_cast<std::size_t>(res));
  // The range also fixes the vertical offset below: Bullet puts its middle at the shape's origin,
  // so heights from 10 to 50 are lifted by 30.
  float lo = std::numeric_limits<float>::infinity();
  float hi = -lo;
  for (std::size_t i = 0; i < built->heights.size(); ++i) {
    // Samples are fractions of the terrain's height: 0.5 with size.y 200 gives 100, and values
    // outside 0 to 1 are clamped.
    const float h = Clamp01(data.heights[i]) * data.size.y;
    built->heights[i] = h;
    lo = std::min(lo, h);
    hi = std::max(hi, h);
  }
  // Flat ground would otherwise give a field of zero thickness.
  if (hi - lo < 1e-3F) hi = lo + 1e-3F;
  // Samples run along x within a row and rows along z, the layout Bullet reads with y up; each cell splits along
  // its diagonal from (x, z) to (x + 1, z + 1), as SampleHeight does.
  auto field = std::make_unique<btHeightfieldTerrainShape>(res, res, built->heights.data(), lo, hi, 1, true);
  // There is one cell fewer than samples along a side: 5 samples over 1000 make 4 cells of 250.
  const float cellX = data.size.x / static_cast<float>(res - 1);
  const float cellZ = data.size.z / static_cast<float>(res - 1);
  field->setLocalScaling(btVector3(cellX, 1, cellZ));
  built->edgeInfo = std::make_unique<btTriangleInfoMap>();
  btGenerateInternalEdgeInfo(field.get(), built->edgeInfo.get());
  // Bullet centres the field on its bounding box; our terrain starts at its corner.
  built->local =
      btTransform(btQuaternion::getIdentity(), btVector3(data.size.x * 0.5F, (lo + hi) * 0.5F, data.size.z * 0.5F));
  built->shape = std::move(field);
  // A box from height zero up to the highest sample, so an upper bound rather than the exact
  // volume.
  built->volume = data.size.x * data.size.z * std::max(hi, 1e-3F);
  return built;
}

}  // namespace engine
