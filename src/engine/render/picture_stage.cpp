/*
 * Builds a root object far below the world with a camera and a sun as its children, and lends both
 * to the renderer for each picture. Both components are disabled, so Render has to name them in
 * the view it passes. SetSun, Look and ClearTo only change state that the next Render reads.
 */
#include "engine/render/picture_stage.h"

#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

PictureStage::PictureStage() {
  _root = &CreateGameObject("Picture stage");
  _root->transform().SetPosition({0, kDepth, 0});
  GameObject& eye = CreateGameObject("Picture camera", &_root->transform());
  _camera = &eye.AddComponent<Camera>();
  // Drawn only when asked: the screen's frames never see it.
  _camera->SetEnabled(false);
  GameObject& sun = CreateGameObject("Picture sun", &_root->transform());
  _sun = &sun.AddComponent<Light>();
  _sun->SetEnabled(false);
  SetSun(40, 30, {1, 0.96F, 0.9F, 1}, 1.2F);
}

PictureStage::~PictureStage() { Destroy(*_root); }

void PictureStage::SetSun(float pitch, float yaw, const Color& color, float intensity, float shadowStrength) {
  _sun->transform().SetRotation(Euler(pitch, yaw, 0));
  _sun->color = color;
  _sun->intensity = intensity;
  _sun->shadowStrength = shadowStrength;
}

// Both points are relative to the root, so the offset goes on the position alone; the direction
// between them is the same in world axes. Renderers without a draw distance of their own still end
// at the quality level's, even when farClip is larger.
void PictureStage::Look(const Vector3& position, const Vector3& target, float fieldOfView, float farClip) {
  const Vector3 origin = _root->transform().position();
  _camera->transform().SetPosition(origin + position);
  _camera->transform().SetRotation(LookRotation(target - position));
  _camera->fieldOfView = fieldOfView;
  _camera->farClipPlane = farClip;
}

void PictureStage::ClearTo(const Color& color) {
  _camera->clearFlags = CameraClearFlags::SolidColor;
  _camera->backgroundColor = color;
}

std::shared_ptr<Texture> PictureStage::Render(Renderer& renderer, int width, int height) {
  return renderer.RenderPicture(PictureView{_camera, width, height, &settings, _sun});
}

}  // namespace engine
