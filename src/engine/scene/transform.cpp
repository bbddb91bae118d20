/*
 * Stores only the pose relative to the parent and derives world values by recursing up the parent
 * chain, so moving a parent writes to no child. World setters convert into the parent's space and
 * end in the local setters, which stamp the write. Each link is held on both sides, by the child
 * and in the parent's list, and the two must change together.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/game_object.h"

namespace engine {

namespace {
// One counter serves all transforms, so the latest write holds the highest stamp. If a child was
// stamped 5 and its parent then 6, the child's version is max(6, 5) = 6; separate counters could
// hide the parent's write.
std::uint64_t g_transformStamp = 1;
}  // namespace

void Transform::Touch() { _version = ++g_transformStamp; }

void Transform::SetLocalPosition(const Vector3& p) {
  _localPosition = p;
  Touch();
}
void Transform::SetLocalRotation(const Quaternion& q) {
  // Normalising keeps rounding errors from building up over repeated Rotate calls.
  _localRotation = Normalized(q);
  Touch();
}
void Transform::SetLocalScale(const Vector3& s) {
  _localScale = s;
  Touch();
}

Vector3 Transform::position() const { return _parent ? _parent->TransformPoint(_localPosition) : _localPosition; }
Quaternion Transform::rotation() const { return _parent ? _parent->rotation() * _localRotation : _localRotation; }
// Multiplied axis by axis, so the skew of a rotated child under an unevenly scaled parent is not
// represented.
Vector3 Transform::lossyScale() const { return _parent ? _parent->lossyScale() * _localScale : _localScale; }

void Transform::SetPosition(const Vector3& p) { SetLocalPosition(_parent ? _parent->InverseTransformPoint(p) : p); }
void Transform::SetRotation(const Quaternion& q) {
  SetLocalRotation(_parent ? glm::inverse(_parent->rotation()) * q : q);
}
void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
  SetPosition(p);
  SetRotation(q);
}

Matrix4 Transform::localToWorldMatrix() const {
  Matrix4 local =
      glm::translate(Matrix4(1), _localPosition) * glm::mat4_cast(_localRotation) * glm::scale(Matrix4(1), _localScale);
  return _parent ? _parent->localToWorldMatrix() * local : local;
}
Matrix4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

Vector3 Transform::TransformPoint(const Vector3& p) const {
  const Vector3 local = _localPosition + _localRotation * (_localScale * p);
  return _parent ? _parent->TransformPoint(local) : local;
}

// Undoes the parents first, from the root down, then offset, rotation and scale in the reverse
// order of TransformPoint. For an unrotated root at x 10 with scale 2, world 14 gives (14 - 10) /
// 2 = 2. An axis scaled to 0 yields 0 instead of a division by zero.
Vector3 Transform::InverseTransformPoint(const Vector3& p) const {
  const Vector3 inParent = _parent ? _parent->InverseTransformPoint(p) : p;
  const Vector3 unrotated = glm::inverse(_localRotation) * (inParent - _localPosition);
  return {_localScale.x != 0 ? unrotated.x / _localScale.x : 0, _localScale.y != 0 ? unrotated.y / _localScale.y : 0,
          _localScale.z != 0 ? unrotated.z / _localScale.z : 0};
}

Vector3 Transform::TransformVector(const Vector3& v) const {
  const Vector3 local = _localRotation * (_localScale * v);
  return _parent ? _parent->TransformVector(local) : local;
}

Vector3 Transform::InverseTransformVector(const Vector3& v) const {
  const Vector3 inParent = _parent ? _parent->InverseTransformVector(v) : v;
  const Vector3 unrotated = glm::inverse(_localRotation) * inParent;
  return {_localScale.x != 0 ? unrotated.x / _localScale.x : 0, _localScale.y != 0 ? unrotated.y / _localScale.y : 0,
          _localScale.z != 0 ? unrotated.z / _localScale.z : 0};
}

// Multiplying on the right turns about the object's own axes; RotateAround multiplies on the left
// to turn about a world axis.
void Transform::Rotate(const Vector3& eulerDegrees) { SetLocalRotation(_localRotation * Euler(eulerDegrees)); }

void Transform::RotateAround(const Vector3& point, const Vector3& axis, float degrees) {
  const Quaternion q = AngleAxis(degrees, axis);
  SetPosition(point + q * (position() - point));
  SetRotation(q * rotation());
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
  const Vector3 d = worldPoint - position();
  if (glm::length(d) > 1e-6F) SetRotation(LookRotation(d, up));
}

// Leaves the local values alone, so the world pose can change unless the caller restores it, as
// SetParent does.
void Transform::Detach() {
  if (_parent) {
    auto& siblings = _parent->_children;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    _parent = nullptr;
    scene_detail::HierarchyChanged();
  }
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  // Refusing descendants keeps the hierarchy free of cycles, on which the recursive world getters
  // would never end.
  if (parent == _parent || parent == this || (parent && parent->IsChildOf(*this))) return;
  // The world pose must be read before Detach, while the old parent still counts. World scale is
  // not kept: the local scale carries over unchanged.
  const Vector3 p = position();
  const Quaternion r = rotation();
  Detach();
  _parent = parent;
  if (parent) parent->_children.push_back(this);
  scene_detail::HierarchyChanged();
  if (worldPositionStays) {
    SetPosition(p);
    SetRotation(r);
  }
  Touch();
  _gameObject->OnParentChanged();
}

Transform* Transform::GetChild(int index) const {
  return index >= 0 && index < childCount() ? _children[static_cast<std::size_t>(index)] : nullptr;
}

Transform* Transform::Find(const std::string& childName) const {
  // A path with slashes walks down the hierarchy one name at a time.
  const std::size_t slash = childName.find('/');
  const std::string head = childName.substr(0, slash);
  for (Transform* child : _children) {
    if (child->gameObject().name() != head) continue;
    if (slash == std::string::npos) return child;
    // When children share a name, a failed search below one goes on to the next.
    if (Transform* found = child->Find(childName.substr(slash + 1))) return found;
  }
  return nullptr;
}

Transform& Transform::root() { return _parent ? _parent->root() : *this; }

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->_parent) {
    if (t == &other) return true;
  }
  return false;
}

int Transform::GetSiblingIndex() const {
  if (!_parent) return 0;
  auto& s = _parent->_children;
  return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& s = _parent->_children;
  s.erase(std::remove(s.begin(), s.end(), this), s.end());
  // The index counts places after the removal: moving A in A, B, C to 2 gives B, C, A, and larger
  // values also end last.
  index = Clamp(index, 0, static_cast<int>(s.size()));
  s.insert(s.begin() + index, this);
}

std::uint64_t Transform::version() const { return _parent ? std::max(_parent->version(), _version) : _version; }

}  // namespace engine
