/*
 * Builds a camera's view and projection matrices and uses them to map world points to screen
 * pixels and pixels back to rays. Both mappings go through the same matrices and viewport rect, so
 * a change to one must be mirrored in the other. The static lookups search the scene on each call
 * and skip cameras that are not active and enabled.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

Camera* Camera::main() {
  Camera* first = nullptr;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (!c->isActiveAndEnabled()) continue;
    if (c->gameObject().CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (Camera* c : FindObjectsOfType<Camera>()) {
    if (c->isActiveAndEnabled()) out.push_back(c);
  }
  // A stable sort keeps cameras of equal depth in the order they were found, so their draw order
  // does not depend on the sort.
  std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
  return out;
}

float Camera::aspect() const {
  const float w = static_cast<float>(std::max(Screen::width(), 1)) * rect.width;
  const float h = static_cast<float>(std::max(Screen::height(), 1)) * rect.height;
  return h > 0 ? w / h : 1.0F;
}

Matrix4 Camera::projectionMatrix(float aspectRatio) const {
  Matrix4 projection = glm::perspective(fieldOfView * kDeg2Rad, aspectRatio, nearClipPlane, farClipPlane);
  // Adds the shift times w to the clip position, so that it moves the point by the shift after the divide.
  projection[2][0] += lensShift.x * projection[2][3];
  // glm indexes [column][row], and clip w is projection[2][3] times view z, so this adds lensShift
  // times w.
  projection[2][1] += lensShift.y * projection[2][3];
  return projection;
}

Matrix4 Camera::worldToCameraMatrix() const {
  // The camera's own axes without scale: scale on a camera's parents must not squash the view.
  const Matrix4 pose = glm::translate(Matrix4(1), transform().position()) * glm::mat4_cast(transform().rotation());
  return glm::inverse(pose);
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
  const Vector4 view = worldToCameraMatrix() * Vector4(world, 1);
  const Vector4 clip = projectionMatrix(aspect()) * view;
  // Keeps the divide finite for points level with the camera. Points with negative w keep their
  // sign, so their x and y come out mirrored.
  const float w = std::abs(clip.w) > 1e-6F ? clip.w : 1e-6F;
  const Vector2 ndc{clip.x / w, clip.y / w};
  const float sw = static_cast<float>(Screen::width()), sh = static_cast<float>(Screen::height());
  // With rect.x and rect.width 0.5 on a screen 800 wide, ndc.x 0.5 lands at (0.5 + 0.75 * 0.5) *
  // 800 = 700.
  return {(rect.x + (ndc.x * 0.5F + 0.5F) * rect.width) * sw, (rect.y + (ndc.y * 0.5F + 0.5F) * rect.height) * sh,
          view.z};
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
  const float sw = static_cast<float>(std::max(Screen::width(), 1)),
              sh = static_cast<float>(std::max(Screen::height(), 1));
  const Vector2 ndc{((screen.x / sw - rect.x) / rect.width) * 2 - 1, ((screen.y / sh - rect.y) / rect.height) * 2 - 1};
  const Matrix4 inv = glm::inverse(projectionMatrix(aspect()) * worldToCameraMatrix());
  // Unprojects the pixel at both ends of the depth range, so the ray starts on the near plane, not
  // at the camera's position.
  Vector4 nearPoint = inv * Vector4(ndc, -1, 1);
  Vector4 farPoint = inv * Vector4(ndc, 1, 1);
  nearPoint /= nearPoint.w;
  farPoint /= farPoint.w;
  return {Vector3(nearPoint), glm::normalize(Vector3(farPoint - nearPoint))};
}

}  // namespace engine
