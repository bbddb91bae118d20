#pragma once
/// A small lit place for drawing tests and the frame benchmark: a glossy red coupe-like body on a pale ground under a
/// blue sky with a low sun, seen by a chase-style camera.
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/game_object.h"

namespace render_test {

struct TestScene {
  engine::GameObject* body = nullptr;
  engine::Camera* camera = nullptr;
  engine::Light* sun = nullptr;
  engine::Vector3 shadowPoint{0};  // on the ground inside the body's shadow
  engine::Vector3 litPoint{0};     // on the ground in full sun, as far from the body on the other side
};

/// Builds the scene in the active scene of the current application.
TestScene BuildTestScene();

/// A pixel's screen position (y from the top) for a world point seen by `camera` on a w × h picture.
engine::Vector2 PixelOf(const engine::Camera& camera, const engine::Vector3& world, int width, int height);

}  // namespace render_test
