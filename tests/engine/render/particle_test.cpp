/*
 * Checks how a particle system emits, ages, falls and is drawn. The first two tests step the
 * component by hand with Simulate, so the counts follow from the times passed in; the last runs an
 * application frame and compares draw calls and pixels before and after the particles appear. Each
 * test sets up its application before it creates objects.
 */
#include <gtest/gtest.h>

#include "engine/render/particle_system.h"
#include "engine/scene/scene.h"
#include "render_fixture.h"
#include "test_scene.h"

namespace render_test {

using namespace engine;

namespace {
ParticleSystem& Emitter() {
  GameObject& go = CreateGameObject("Smoke");
  auto& ps = go.AddComponent<ParticleSystem>();
  // A range of 1 to 1 gives every particle the same life, and a rate of 0 leaves Emit as the
  // source until a test sets another.
  ps.startLifetime = {1, 1};
  ps.rateOverTime = 0;
  return ps;
}
}  // namespace

TEST(Particles, EmitRatesAndLifetime) {
  testing_support::TempDir dir;
  Application app(testing_support::TestOptions(dir.path()));
  ParticleSystem& ps = Emitter();
  ps.Emit(5);
  EXPECT_EQ(ps.particleCount(), 5);
  ps.Simulate(0.5F);
  EXPECT_EQ(ps.particleCount(), 5);
  ps.Simulate(0.6F);
  EXPECT_EQ(ps.particleCount(), 0);  // past their one-second life

  ps.rateOverTime = 20;
  // Each step is worth only 0.2 of a particle, so fractions must carry over between steps; none
  // reaches its one-second life in this time.
  for (int i = 0; i < 30; ++i) ps.Simulate(0.01F);  // 0.3 s at 20 a second
  EXPECT_NEAR(ps.particleCount(), 6, 1);

  // Over distance: 2 a metre along a 5 m move.
  ps.rateOverTime = 0;
  ps.Clear();
  ps.rateOverDistance = 2;
  // A step at the old place first, so the next one sees the whole move: 5 m × 2 = 10.
  ps.Simulate(0.01F);
  ps.transform().SetPosition({0, 0, 5});
  ps.Simulate(0.01F);
  EXPECT_EQ(ps.particleCount(), 10);
  // Spread along the path rather than heaped at its end.
  float minZ = 99, maxZ = -99;
  for (const auto& p : ps.particles()) {
    minZ = std::min(minZ, p.position.z);
    maxZ = std::max(maxZ, p.position.z);
  }
  EXPECT_LT(minZ, 1.0F);
  EXPECT_GT(maxZ, 4.0F);

  // Stopped: nothing new, the living finish their lives.
  ps.Stop();
  // With emission still on, these 15 m would add 30 particles.
  ps.transform().SetPosition({0, 0, 20});
  ps.Simulate(0.5F);
  EXPECT_EQ(ps.particleCount(), 10);
  EXPECT_TRUE(ps.isAlive());
  ps.Simulate(0.6F);
  EXPECT_FALSE(ps.isAlive());
}

TEST(Particles, GravityAndCap) {
  testing_support::TempDir dir;
  Application app(testing_support::TestOptions(dir.path()));
  ParticleSystem& ps = Emitter();
  // Without a starting speed, the velocity is gravity's alone: -10 × 0.5 s = -5.
  ps.startSpeed = {0, 0};
  ps.gravity = {0, -10, 0};
  ps.maxParticles = 3;
  ps.Emit(10);
  EXPECT_EQ(ps.particleCount(), 3);
  ps.Simulate(0.5F);
  for (const auto& p : ps.particles()) EXPECT_NEAR(p.velocity.y, -5, 1e-4);
}

TEST(Particles, DrawnAsOneBatchInTheScene) {
  RenderFixture f(320, 180);
  const TestScene scene = BuildTestScene();
  testing_support::RunFrames(*f.app, 1);
  const int callsWithout = f.renderer.stats().drawCalls;
  const PixelImage before = f.renderer.ReadPixels();

  GameObject& go = CreateGameObject("Smoke");
  go.transform().SetPosition(scene.body->transform().TransformPoint({0, 0.4F, -2.4F}));
  auto& ps = go.AddComponent<ParticleSystem>();
  ps.startColor = {Color{0.9F, 0.9F, 0.9F, 0.8F}, Color{1, 1, 1, 0.9F}};
  ps.startSize = {1.5F, 2.0F};
  ps.rateOverTime = 0;
  ps.Emit(40);
  testing_support::RunFrames(*f.app, 1);
  EXPECT_EQ(f.renderer.stats().drawCalls, callsWithout + 1);
  const PixelImage after = f.renderer.ReadPixels();
  int changed = 0;
  // Steps by whole pixels and compares red only; differences of 10 or less do not count as a
  // change.
  for (std::size_t i = 0; i < before.rgba.size(); i += 4) changed += std::abs(before.rgba[i] - after.rgba[i]) > 10;
  EXPECT_GT(changed, 50);
}

}  // namespace render_test
