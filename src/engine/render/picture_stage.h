#pragma once
/// A stage for pictures rendered from models while a scene runs (icons, previews): objects put under `root` stand far
/// below the world, where no camera of the scene reaches, and are drawn only by the stage's own camera and sun, in
/// the stage's sky and fog. The stage and everything under it go when it ends.
#include <memory>

#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"

namespace engine {

class Camera;
class GameObject;
class Light;

class PictureStage {
 public:
  /// m below the world's origin: beyond the far plane of every scene camera.
  static constexpr float kDepth = -20000;

  PictureStage();
  ~PictureStage();
  PictureStage(const PictureStage&) = delete;
  PictureStage& operator=(const PictureStage&) = delete;

  /// Parent of what is shown; it stands at kDepth, so children use stage axes.
  GameObject& root() { return *_root; }
  /// Sky, ambient light and fog of the pictures.
  RenderSettings settings;
  /// The sunlight: its way (degrees below the horizon, clockwise from +z), colour and strength.
  void SetSun(float pitch, float yaw, const Color& color, float intensity, float shadowStrength = 0.75F);
  /// Points the camera from `position` at `target` (stage axes, m); `fieldOfView` vertical, degrees.
  void Look(const Vector3& position, const Vector3& target, float fieldOfView = 30, float farClip = 1500);
  /// A clear colour instead of the sky (alpha 0 leaves the picture see-through round the model).
  void ClearTo(const Color& color);
  /// Draws what the camera sees into a new texture of `width` × `height` px.
  std::shared_ptr<Texture> Render(Renderer& renderer, int width, int height);

 private:
  GameObject* _root = nullptr;
  Camera* _camera = nullptr;
  Light* _sun = nullptr;
};

}  // namespace engine
