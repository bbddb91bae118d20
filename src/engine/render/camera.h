#pragma once
/// A view into the scene. Cameras draw in order of `depth` (lowest first) into their viewport of the screen.
#include <cstdint>

#include "engine/math/math.h"
#include "engine/scene/component.h"

namespace engine {

enum class CameraClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

/// A half-line from `origin` along the unit vector `direction`.
struct Ray {
  Vector3 origin{0};
  Vector3 direction{0, 0, 1};
  Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

/// A viewport in 0..1 of the screen, origin bottom left.
struct ViewportRect {
  float x = 0, y = 0, width = 1, height = 1;
};

class Camera : public Component {
 public:
  float fieldOfView = 60;      // vertical, degrees
  float nearClipPlane = 0.3F;  // m
  float farClipPlane = 1000;   // m
  float depth = 0;             // draw order: lower first
  CameraClearFlags clearFlags = CameraClearFlags::Skybox;
  Color backgroundColor{0.19F, 0.3F, 0.47F, 1};
  ViewportRect rect;
  /// Moves the picture off the view's axis, in half-viewports (x right, y up), as a tilt-shift lens does: the camera
  /// keeps facing what it aims at while that point is drawn elsewhere than the middle.
  Vector2 lensShift{0};
  /// One bit per layer (bit n = layer n); objects on layers whose bit is clear are not drawn.
  std::uint32_t cullingMask = 0xFFFFFFFFu;

  /// The enabled camera tagged "MainCamera", else the first enabled camera; nullptr when there is none.
  static Camera* main();
  /// Every enabled camera, by depth.
  static std::vector<Camera*> allCameras();

  /// Width over height of the viewport on the current screen.
  float aspect() const;
  Matrix4 projectionMatrix(float aspect) const;
  Matrix4 worldToCameraMatrix() const;
  /// A world point to screen pixels (x right, y up from bottom left, z = distance in front of the camera, m).
  Vector3 WorldToScreenPoint(const Vector3& world) const;
  /// A ray from the camera through a screen pixel (origin bottom left).
  Ray ScreenPointToRay(const Vector2& screen) const;
};

}  // namespace engine
