#pragma once
/// The shapes that collide. A collider joins the nearest body on its object or above it; without one it is static
/// world geometry. Sizes are in the object's local axes and scale with it. Changing a shape while it is simulated
/// rebuilds its body's shape at the next step.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/bounds.h"
#include "engine/math/math.h"
#include "engine/physics/physic_material.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
class Terrain;

namespace physics_detail {
struct Shape;
struct ColliderSlot;
}  // namespace physics_detail

class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  /// Surface for friction, bounce and ground detection; none means the default surface.
  PhysicMaterialPtr material;

  /// The world box around the shape as last simulated (or as placed now, for a collider not yet simulated).
  Bounds bounds() const;
  /// The body this collider is part of, none when static.
  Rigidbody* attachedRigidbody() const;

  /// Builds the simulation shape in the object's axes, scaled by `scale`. For the physics world only.
  virtual std::unique_ptr<physics_detail::Shape> BuildShape(const Vector3& scale, bool forBody) const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// A shape parameter changed: rebuild at the next step.
  void ShapeChanged();

 private:
  friend class PhysicsWorld;
  std::unique_ptr<physics_detail::ColliderSlot> _slot;
};

class BoxCollider : public Collider {
 public:
  explicit BoxCollider(const Vector3& center = Vector3{0}, const Vector3& size = Vector3{1});
  const Vector3& center() const { return _center; }  // m, local
  void SetCenter(const Vector3& c);
  const Vector3& size() const { return _size; }  // m, local, full edge lengths
  void SetSize(const Vector3& s);

  std::unique_ptr<physics_detail::Shape> BuildShape(const Vector3& scale, bool forBody) const override;

 private:
  Vector3 _center;
  Vector3 _size;
};

class SphereCollider : public Collider {
 public:
  explicit SphereCollider(const Vector3& center = Vector3{0}, float radius = 0.5F);
  const Vector3& center() const { return _center; }  // m, local
  void SetCenter(const Vector3& c);
  float radius() const { return _radius; }  // m, scaled by the largest axis of the object's scale
  void SetRadius(float r);

  std::unique_ptr<physics_detail::Shape> BuildShape(const Vector3& scale, bool forBody) const override;

 private:
  Vector3 _center;
  float _radius;
};

class CapsuleCollider : public Collider {
 public:
  enum class Direction { X = 0, Y = 1, Z = 2 };
  explicit CapsuleCollider(const Vector3& center = Vector3{0}, float radius = 0.5F, float height = 2,
                           Direction direction = Direction::Y);
  const Vector3& center() const { return _center; }  // m, local
  void SetCenter(const Vector3& c);
  float radius() const { return _radius; }  // m
  void SetRadius(float r);
  float height() const { return _height; }  // m, end to end including the caps
  void SetHeight(float h);
  Direction direction() const { return _direction; }
  void SetDirection(Direction d);

  std::unique_ptr<physics_detail::Shape> BuildShape(const Vector3& scale, bool forBody) const override;

 private:
  Vector3 _center;
  float _radius;
  float _height;
  Direction _direction;
};

/// Triangles in the object's local axes: an exact triangle mesh when static, its convex hull on a body (or always,
/// when `convex` is set). Internal edges of a static mesh do not catch what slides over them.
class MeshCollider : public Collider {
 public:
  MeshCollider() = default;
  MeshCollider(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices, bool convex = false);
  const std::vector<Vector3>& vertices() const { return _vertices; }
  const std::vector<std::uint32_t>& indices() const { return _indices; }  // three per triangle
  void SetMesh(std::vector<Vector3> vertices, std::vector<std::uint32_t> indices);
  bool convex() const { return _convex; }
  void SetConvex(bool convex);

  std::unique_ptr<physics_detail::Shape> BuildShape(const Vector3& scale, bool forBody) const override;

 private:
  std::vector<Vector3> _vertices;
  std::vector<std::uint32_t> _indices;
  bool _convex = false;
};

/// The ground of a Terrain on the same object (its heightmap, at the object's position). Always static.
class TerrainCollider : public Collider {
 public:
  TerrainCollider() = default;
  explicit TerrainCollider(Terrain* terrain);
  Terrain* terrain() const;
  void SetTerrain(Terrain* terrain);

  std::unique_ptr<physics_detail::Shape> BuildShape(const Vector3& scale, bool forBody) const override;

 private:
  Ref<Terrain> _terrain;
};

}  // namespace engine
