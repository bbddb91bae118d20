// What a crash and a slide show and sound like, and the chase camera following a car.
#include <gtest/gtest.h>

#include "car_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "render_probe.h"
#include "vehicle_physics/companions/chase_camera.h"
#include "vehicle_physics/companions/detachable_trailer.h"
#include "vehicle_physics/companions/engine_sound.h"
#include "vehicle_physics/companions/skidmarks.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics_base.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"

using car_testing::CarWorld;

namespace {
// Matches on the game object's name, not the clip, so renaming the object a sound is created on
// makes this return 0.
int PlayingSources(engine::GameObject& car, const std::string& name) {
  int n = 0;
  for (engine::AudioSource* s : car.GetComponentsInChildren<engine::AudioSource>(true)) {
    if (s->gameObject().name() == name && s->isPlaying()) ++n;
  }
  return n;
}
}  // namespace

TEST(Effects, ACrashDentsTheBodySparksSoundsAndRaisesThePlayerEvent) {
  CarWorld world;
  world.AddGround();
  world.AddBarrier(40, 2.0F);
  VehiclePhysics& car = world.SpawnCar(0);
  world.Run(0.5);
  VehiclePhysicsSceneManager::RegisterPlayer(&car);
  // Without deformable meshes LargestDent() would be 0 whatever the crash did, so the test stops
  // here instead of reporting a missing dent.
  ASSERT_FALSE(car.deformableMeshFilters.empty());
  ASSERT_EQ(car.contactSparkeList.size(), 5U);
  int events = 0;
  float eventSpeed = 0;
  // Declared after the counters that the handler captures by reference, so it is destroyed before
  // them.
  engine::Lifetime listener;
  VehiclePhysics::OnDravikPlayerCollision().Add(listener, [&](VehiclePhysics& c, const engine::Collision& hit) {
    if (&c == &car) ++events;
    // Overwritten by each event, so the printed speed is that of the last hit; the printout turns
    // m/s into km/h with 3.6.
    eventSpeed = glm::length(hit.relativeVelocity);
  });
  car.inputs.SetThrottleInput(1);
  int sparks = 0, crashSounds = 0;
  float dent = 0;
  world.Run(6, [&](double) {
    // A sum over frames and emitters: three emitters active for two frames add 6. The sound count
    // and the dent keep their peaks instead, since a short crash sound may be over before the six
    // seconds are.
    sparks += render_probe::EmittingSparks(car);
    crashSounds = std::max(crashSounds, PlayingSources(car.gameObject(), "Crash Sound AudioSource"));
    dent = std::max(dent, render_probe::LargestDent(car));
  });
  std::printf("crash at %.0f km/h: %d player events, dent %.3f m, spark frames %d, crash sounds %d, repaired %d\n",
              eventSpeed * 3.6F, events, dent, sparks, crashSounds, car.repaired);
  EXPECT_GE(events, 1);
  EXPECT_GT(dent, 0.01F);
  // The small margin absorbs float rounding in the vertex distance.
  EXPECT_LE(dent, car.maximumDamage + 1e-4F);
  EXPECT_GT(sparks, 0);
  EXPECT_GE(crashSounds, 1);
  EXPECT_FALSE(car.repaired);

  // The flag is a request that the car works off while the world runs. It must clear the flag
  // itself, and the vertices need only come back to within minimumVertDistanceForDamagedMesh, not
  // exactly to their old places.
  car.repairNow = true;
  world.Run(5);
  EXPECT_TRUE(car.repaired);
  EXPECT_FALSE(car.repairNow);
  EXPECT_LT(render_probe::LargestDent(car), car.minimumVertDistanceForDamagedMesh);
}

TEST(Effects, AOneShotSoundLastsUntilItsClipHasPlayedAtItsPitch) {
  for (const float pitch : {0.5F, 0.9F, 1.0F, 1.1F}) {
    CarWorld world;
    engine::GameObject& car = engine::CreateGameObject("Car");
    engine::AudioSource* bump = VehiclePhysicsBase::NewAudioSource("Effects", car, "Bump Sound AudioSource", 5, 50, 1,
                                                                   "Bump", false, true, true);
    ASSERT_NE(bump, nullptr);
    ASSERT_NE(bump->clip, nullptr);
    bump->pitch = pitch;
    // Pitch scales playback speed, so a 1 s clip lasts 2 s at pitch 0.5. A lifetime equal to the
    // clip's length would cut that sound off halfway.
    const double playing = bump->clip->length() / pitch;
    // Looks 0.05 s before the expected end, then 0.05 s after it, which leaves a little room for
    // whole frames.
    world.Run(playing - 0.05);
    EXPECT_EQ(PlayingSources(car, "Bump Sound AudioSource"), 1) << "cut off at pitch " << pitch;
    world.Run(0.1);
    // No source may remain at all, playing or stopped: the object built here is bare, so the bump
    // sound is the only one it had.
    EXPECT_TRUE(car.GetComponentsInChildren<engine::AudioSource>(true).empty()) << "kept at pitch " << pitch;
  }
}

TEST(Effects, ANonPlayerCarRaisesNoPlayerEvent) {
  CarWorld world;
  world.AddGround();
  world.AddBarrier(30, 2.0F);
  // This car is not passed to RegisterPlayer(), which is the difference from the crash test above.
  VehiclePhysics& car = world.SpawnCar(0);
  int events = 0;
  engine::Lifetime listener;
  VehiclePhysics::OnDravikPlayerCollision().Add(listener, [&](VehiclePhysics&, const engine::Collision&) { ++events; });
  car.inputs.SetThrottleInput(1);
  world.Run(5);
  EXPECT_EQ(events, 0);
  // Proves that the crash took place; without it, a car that missed the barrier would also give
  // zero events.
  EXPECT_GT(render_probe::LargestDent(car), 0.01F) << "it still dents";
}

namespace {
struct TyrePath {
  const char* what;
  std::vector<engine::Vector3> points;
};

// The first point is from itself and the last is from + step * (count - 1): 40 points from x = 2
// in steps of 0.4 end at x = 17.6.
std::vector<engine::Vector3> Line(engine::Vector3 from, engine::Vector3 step, int count) {
  std::vector<engine::Vector3> points;
  points.reserve(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) points.push_back(from + step * static_cast<float>(i));
  return points;
}

// Takes a by value and appends to that copy, so the caller's first list stays as it was.
std::vector<engine::Vector3> Joined(std::vector<engine::Vector3> a, const std::vector<engine::Vector3>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
}  // namespace

TEST(Effects, TyreMarksAreSoftStripsAsWideAsTheTyreThatNeverBridgeAGapOrCross) {
  using engine::Vector3;
  // The jump leaves z = 7.5 and lands at z = 40. The kerb path steps from x = 6.4 to x = 7 while
  // rising 0.15 m, so its gap shows in height rather than in length.
  std::vector<TyrePath> paths{
      {"sliding sideways along x", Line({2, 0, 5}, {0.4F, 0, 0}, 40)},
      {"along z", Line({5, 0, 2}, {0, 0, 0.4F}, 40)},
      {"jumping", Joined(Line({5, 0, 2}, {0, 0, 0.5F}, 12), Line({5, 0, 40}, {0, 0, 0.5F}, 12))},
      {"onto a kerb", Joined(Line({2, 0, 5}, {0.4F, 0, 0}, 12), Line({7, 0.15F, 5}, {0.4F, 0, 0}, 12))},
  };
  TyrePath zigzag{"zigzagging", {}};
  TyrePath spin{"spinning on the spot", {}};
  for (int i = 0; i < 40; ++i) {
    // z alternates between 5 and 6, so each step is sqrt(0.4² + 1²), about 1.08 m, and the
    // direction turns sharply at each point.
    zigzag.points.emplace_back(5 + 0.4F * static_cast<float>(i), 0, 5 + static_cast<float>(i % 2));
    const float a = 0.9F * static_cast<float>(i);
    // Steps of 0.9 rad round a 0.35 m circle are chords of about 0.30 m, close to the width of the
    // strip, which is where its edges are most likely to cross.
    spin.points.emplace_back(8 + 0.35F * std::cos(a), 0, 8 + 0.35F * std::sin(a));
  }
  paths.push_back(zigzag);
  paths.push_back(spin);

  constexpr float kWidth = 0.25F;
  // Just above the zigzag's 1.08 m, the longest step within a continuous path, and far below the
  // 32.5 m jump.
  constexpr float kLongestStep = 1.1F;  // m a step, but for the jump's gap
  for (const TyrePath& path : paths) {
    SCOPED_TRACE(path.what);
    CarWorld world;
    Skidmarks* marks = Skidmarks::Instance();
    ASSERT_NE(marks, nullptr);
    int last = -1;
    for (std::size_t i = 0; i < path.points.size(); ++i) {
      // Each call gets the previous call's result, which chains the points into one strip; -1
      // means there is no earlier mark to join.
      last = marks->AddSkidMark(path.points[i], Vector3(0, 1, 0), 0.8F, last, 0, kWidth);
    }
    const auto quads = marks->quads(0);
    EXPECT_GT(quads.size(), 5U);
    bool fadesIn = false, fadesOut = false;
    for (const Skidmarks::Quad& q : quads) {
      // The midpoints of both ends give the centre line, so length and direction do not depend on
      // how the ends are turned.
      const Vector3 start = (q.startLeft + q.startRight) * 0.5F;
      const Vector3 end = (q.endLeft + q.endRight) * 0.5F;
      const Vector3 along = end - start;
      const float length = glm::length(along);
      EXPECT_LE(length, kLongestStep) << "a segment longer than the tyre's step";
      EXPECT_LT(std::fabs(along.y), 0.05F) << "a segment bridging a kerb";
      for (const Vector3 edge : {q.startRight - q.startLeft, q.endRight - q.endLeft}) {
        EXPECT_NEAR(glm::length(edge), kWidth, 1e-3F);
        // Both vectors have unit length here, so the dot product is a cosine: below 0.55 the edge
        // lies at least about 57 degrees from the direction of travel. A segment of zero length
        // gives NaN and fails too.
        EXPECT_LT(std::fabs(glm::dot(edge / kWidth, along / length)), 0.55F) << "width laid along the path";
      }
      // If left and right swapped between the two ends, the edges would point opposite ways, the
      // product would be negative and the quad would twist into a bow tie.
      EXPECT_GT(glm::dot(q.startRight - q.startLeft, q.endRight - q.endLeft), 0) << "the strip's edges cross";
      // One fully transparent start and one fully transparent end anywhere in the strip are
      // enough.
      fadesIn = fadesIn || q.startAlpha == 0;
      fadesOut = fadesOut || q.endAlpha == 0;
    }
    EXPECT_TRUE(fadesIn);
    EXPECT_TRUE(fadesOut);
  }
}

TEST(Effects, SlidesLeaveMarksSmokeAndSquealButStraightDrivingDoesNot) {
  CarWorld world;
  world.AddGround(1000, 1000);
  VehiclePhysics& car = world.SpawnCar(0);
  world.Run(0.5);
  world.AccelerateTo(car, 60);
  Skidmarks* marks = Skidmarks::Instance();
  ASSERT_NE(marks, nullptr);
  // The straight-line readings must be taken before the steering input, because the same counters
  // and emitters are read again after the slide.
  const int straightMarks = marks->segmentCount(0);
  VehiclePhysicsWheelCollider& rear = *car.RearRightWheelCollider;
  const bool straightSmoke = render_probe::IsEmitting(rear.allWheelParticles[0].get());
  const bool straightSquealing = rear.audioSource->isPlaying() && rear.audioSource->volume > 0;

  car.inputs.SetSteerInput(1);
  world.Run(4);
  const int slideMarks = marks->segmentCount(0);
  std::printf("skid segments: %d after driving straight, %d after a 4 s slide; rear smoke %d, squeal volume %.2f\n",
              straightMarks, slideMarks, render_probe::IsEmitting(rear.allWheelParticles[0].get()),
              rear.audioSource->volume);
  EXPECT_EQ(straightMarks, 0);
  EXPECT_FALSE(straightSmoke);
  EXPECT_FALSE(straightSquealing);
  EXPECT_GT(slideMarks, 20);
  EXPECT_TRUE(render_probe::IsEmitting(rear.allWheelParticles[0].get()));
  EXPECT_FALSE(render_probe::IsEmitting(rear.allWheelParticles[1].get())) << "grass dust on asphalt";
  EXPECT_TRUE(rear.audioSource->isPlaying());
  EXPECT_GT(rear.audioSource->volume, 0.1F);
  EXPECT_LE(rear.audioSource->pitch, 1.0F);
  EXPECT_GE(rear.audioSource->pitch, 0.8F);
}

namespace {
/// Where the camera is from the car, every 1/30 s of scaled time while the car drifts.
std::vector<engine::Vector3> CameraPath(double dt, float timeScale, double seconds, float* worstStep,
                                        float* travelled) {
  CarWorld world;
  world.AddGround(1000, 1000);
  VehiclePhysics& car = world.SpawnCar(0);
  engine::GameObject& cam = engine::CreateGameObject("Camera");
  cam.AddComponent<ChaseCamera>();
  world.Run(0.5, nullptr, dt);
  VehiclePhysicsSceneManager::RegisterPlayer(&car);
  world.AccelerateTo(car, 60);
  car.inputs.SetSteerInput(1);
  world.Run(2, nullptr, dt);
  // Slowed only once the slide is under way, so each run enters the measured part from a drift
  // built up at normal time scale.
  engine::Time::SetTimeScale(timeScale);
  std::vector<engine::Vector3> path;
  std::vector<float> steps;
  // Read after the warm-up, so the first step covers one frame and not the whole approach.
  engine::Vector3 last = cam.transform().position();
  double sampled = 0;
  world.Run(
      seconds,
      [&](double) {
        const engine::Vector3 now = cam.transform().position();
        steps.push_back(glm::length(now - last));
        last = now;
        // Counts scaled time: at 60 fps every second frame gives a point, at 30 fps every frame,
        // and at 60 fps with scale 0.05 every 40th.
        sampled += dt * timeScale;
        // The 1e-9 keeps rounding from pushing a sample to the next frame. Subtracting 1/30
        // instead of resetting to zero carries any remainder over.
        if (sampled >= 1.0 / 30 - 1e-9) {
          sampled -= 1.0 / 30;
          path.push_back(now - car.transform().position());
        }
      },
      dt);
  *travelled = 0;
  for (float step : steps) *travelled += step;
  if (worstStep) {
    // Smooth: no frame moves the camera much more than its neighbours do.
    float worst = 0;
    // Steps of 0.5, 0.6 and 0.7 m score 0, so steady acceleration is not punished, while 0.50,
    // 0.58, 0.50 scores 0.08. The first and last steps lack a neighbour and are left out; writing
    // i + 1 < size also avoids unsigned wraparound when there are no steps.
    for (std::size_t i = 1; i + 1 < steps.size(); ++i) {
      const float around = (steps[i - 1] + steps[i + 1]) / 2;
      worst = std::max(worst, std::fabs(steps[i] - around));
    }
    *worstStep = worst;
  }
  return path;
}
}  // namespace

TEST(Effects, TheChaseCameraIsSmoothAt30And60FramesAndInSlowMotion) {
  float jerk60 = 0, jerk30 = 0, jerkSlow = 0, moved60 = 0, moved30 = 0, movedSlow = 0;
  const auto at60 = CameraPath(1.0 / 60, 1, 3, &jerk60, &moved60);
  const auto at30 = CameraPath(1.0 / 30, 1, 3, &jerk30, &moved30);
  CameraPath(1.0 / 60, 0.05F, 3, &jerkSlow, &movedSlow);
  float apart = 0;
  // Points with the same index belong to the same scaled time, which makes the two frame rates
  // comparable; the shorter path sets the end.
  for (std::size_t i = 0; i < std::min(at60.size(), at30.size()); ++i) {
    apart = std::max(apart, glm::length(at60[i] - at30[i]));
  }
  std::printf(
      "camera: frame-to-frame unevenness %.4f m at 60 fps, %.4f m at 30 fps, %.5f m at time scale 0.05; "
      "its place behind the car differs by at most %.3f m between 30 and 60 fps\n",
      jerk60, jerk30, jerkSlow, apart);
  std::printf("camera travelled %.1f m, %.1f m and %.2f m\n", moved60, moved30, movedSlow);
  // A camera that stood still would be perfectly smooth, so each run must also show that it moved.
  EXPECT_GT(moved60, 40);
  EXPECT_GT(moved30, 40);
  EXPECT_GT(movedSlow, 2);
  EXPECT_LT(jerk60, 0.05F);
  EXPECT_LT(jerk30, 0.1F);
  EXPECT_LT(jerkSlow, 0.005F);
  EXPECT_LT(apart, 0.3F);
}

TEST(Effects, TheEngineNoteFollowsTheRevsAndSwitchesWithTheCar) {
  CarWorld world;
  world.AddGround();
  VehiclePhysics& car = world.SpawnCar(0);
  ASSERT_TRUE(car.engineSoundSystem);
  auto* sound = car.engineSoundSystem->GetComponent<EngineSound>();
  auto* source = car.engineSoundSystem->GetComponent<engine::AudioSource>();
  ASSERT_NE(sound, nullptr);
  car.inputs.SetThrottleInput(1);
  world.Run(2);
  EXPECT_NEAR(sound->currentRpm(), car.engineRPM, 300);
  // Two idling values would agree as well, so the revs must really have risen.
  EXPECT_GT(sound->currentRpm(), 2000);
  EXPECT_TRUE(source->isPlaying());
  car.DeactivateEngineSound();
  world.Run(0.1);
  EXPECT_FALSE(source->isPlaying());
  car.ActivateEngineSound();
  world.Run(0.1);
  EXPECT_TRUE(source->isPlaying());
}

TEST(Effects, ATrailerHitchesAndDetaches) {
  CarWorld world;
  world.AddGround();
  VehiclePhysics& car = world.SpawnCar(0);
  engine::GameObject& go = engine::CreateGameObject("Trailer");
  go.transform().SetPosition({0, 0.8F, -4.8F});
  go.AddComponent<engine::Rigidbody>().SetMass(300);
  go.AddComponent<engine::BoxCollider>(engine::Vector3(0), engine::Vector3(1.6F, 0.8F, 2.5F));
  auto& trailer = go.AddComponent<DetachableTrailer>();
  // In the trailer's own space: with its centre at z = -4.8, the hitch point lies at z = -2.4.
  trailer.hitch = {0, 0, 2.4F};
  world.Run(0.5);
  trailer.AttachTo(car);
  EXPECT_EQ(car.attachedTrailer, &trailer);
  car.inputs.SetThrottleInput(1);
  world.Run(3);
  const float gap = glm::length(go.transform().position() - car.transform().position());
  std::printf("trailer %.2f m behind the car after 3 s of pulling\n", gap);
  EXPECT_LT(gap, 6.5F) << "it came along";
  car.DetachTrailer();
  EXPECT_FALSE(trailer.attached());
  EXPECT_EQ(car.attachedTrailer, nullptr);
  world.Run(3);
  // The throttle is still fully open, so a released trailer must fall back by more than 5 m beyond
  // the towing gap.
  EXPECT_GT(glm::length(go.transform().position() - car.transform().position()), gap + 5) << "it stayed behind";
}
