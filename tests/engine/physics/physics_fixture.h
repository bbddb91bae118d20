#pragma once
// A fresh application with physics and a few ways to put things in it.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "support/test_app.h"

namespace physics_test {

inline constexpr float kStep = 0.02F;

class PhysicsFixture : public ::testing::Test {
 protected:
  PhysicsFixture() : app(testing_support::TestOptions(dir.path())), world(app.AddModule<engine::PhysicsWorld>()) {}

  /// A static box whose top face is at y = 0.
  engine::BoxCollider& Ground(float width = 40) {
    engine::GameObject& go = engine::CreateGameObject("Ground");
    go.transform().SetPosition({0, -0.5F, 0});
    return go.AddComponent<engine::BoxCollider>(engine::Vector3{0}, engine::Vector3{width, 1, width});
  }

  engine::Rigidbody& Box(const engine::Vector3& position, const engine::Vector3& size = engine::Vector3{1},
                         float mass = 1, int layer = 0) {
    engine::GameObject& go = engine::CreateGameObject("Box");
    go.SetLayer(layer);
    go.transform().SetPosition(position);
    go.AddComponent<engine::BoxCollider>(engine::Vector3{0}, size);
    auto& rb = go.AddComponent<engine::Rigidbody>();
    rb.SetMass(mass);
    return rb;
  }

  /// Runs whole physics steps (and the frames that carry them).
  void Steps(int n) {
    for (int i = 0; i < n; ++i) app.RunFrame(kStep);
  }

  testing_support::TempDir dir;
  engine::Application app;
  engine::PhysicsWorld& world;
};

}  // namespace physics_test
