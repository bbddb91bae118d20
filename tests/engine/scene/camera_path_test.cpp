/*
 * Checks a waypoint curve and the camera that rides on it. The fixture starts a fresh application
 * for each test, puts four waypoints on the corners of a 10 x 10 square and a target at its
 * centre; MakeCamera ties a new camera to both. The path tests ask the curve for points directly,
 * while the camera tests set fields, run frames or snap, and then read the camera's transform.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "engine/scene/smooth_path.h"
#include "engine/scene/transform.h"
#include "engine/scene/virtual_camera.h"
#include "support/test_app.h"

namespace {

using engine::SmoothPath;
using engine::Vector3;
using engine::VirtualCamera;

// Compares axis by axis, so a failure names the axis that is off.
void ExpectNear(const Vector3& actual, const Vector3& expected, float tolerance = 1e-4F) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraPathTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The application comes first: CreateGameObject takes no application as an argument, so one
    // must already be running.
    app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()));
    path = &engine::CreateGameObject("path").AddComponent<SmoothPath>();
    path->waypoints = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    target = &engine::CreateGameObject("target").transform();
    target->SetPosition({5, 0, 5});
  }
  void TearDown() override { app.reset(); }

  VirtualCamera& MakeCamera() {
    auto& camera = engine::CreateGameObject("camera").AddComponent<VirtualCamera>();
    camera.trackedDolly.path = path;
    camera.lookAt = &target->gameObject();
    return camera;
  }

  // Members are destroyed in reverse order, so the folder outlives the application built on it.
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  SmoothPath* path = nullptr;
  engine::Transform* target = nullptr;
};

TEST_F(CameraPathTest, PathRunsThroughItsWaypointsAndKeepsPositionsOnIt) {
  struct Case {
    bool looped;
    float position;
    Vector3 expected;
  };
  // With four waypoints an open path runs from 0 to 3, so 7 reads as 3 and -2 as 0. A looped path
  // has a fourth side back to the start: 4 is waypoint 0 again, 5 wraps to 1 and -1 to 3.
  const Case cases[] = {
      {false, 0, {0, 0, 0}},  {false, 1, {10, 0, 0}}, {false, 3, {0, 0, 10}},
      {false, 7, {0, 0, 10}}, {false, -2, {0, 0, 0}},                          // an open path ends at its ends
      {true, 4, {0, 0, 0}},   {true, 5, {10, 0, 0}},  {true, -1, {0, 0, 10}},  // a looped one wraps round
  };
  for (const Case& c : cases) {
    path->looped = c.looped;
    SCOPED_TRACE(testing::Message() << "looped " << c.looped << " position " << c.position);
    ExpectNear(path->EvaluateLocalPosition(c.position), c.expected);
  }
  path->looped = false;
  EXPECT_EQ(path->maxPosition(), 3);
  path->looped = true;
  EXPECT_EQ(path->maxPosition(), 4);

  // Between waypoints the curve is smooth: halfway along the first side it bulges away from the square's middle,
  // then comes back onto the waypoint.
  const Vector3 half = path->EvaluateLocalPosition(0.5F);
  EXPECT_NEAR(half.x, 5, 1e-4F);
  EXPECT_LT(half.z, 0);

  // Points follow the path's object.
  path->transform().SetPosition({100, 2, 0});
  ExpectNear(path->EvaluatePosition(1), {110, 2, 0});
}

TEST_F(CameraPathTest, PathWithFewWaypointsStillAnswers) {
  path->waypoints.clear();
  ExpectNear(path->EvaluateLocalPosition(1), {0, 0, 0});
  path->waypoints = {{1, 2, 3}};
  ExpectNear(path->EvaluateLocalPosition(5), {1, 2, 3});
  path->waypoints = {{0, 0, 0}, {4, 0, 0}};
  ExpectNear(path->EvaluateLocalPosition(0.5F), {2, 0, 0});  // two waypoints make a straight line
}

TEST_F(CameraPathTest, CameraCutsToItsFirstShotThenGlidesToTheNext) {
  VirtualCamera& camera = MakeCamera();
  camera.trackedDolly.pathPosition = 1;
  camera.composer.trackedObjectOffset = {0, 1, 0};
  // The first frame must place the camera at (10, 0, 0) outright, without gliding there. The aim
  // is the target's (5, 0, 5) plus the offset (0, 1, 0).
  app->RunFrame(1.0 / 60);
  ExpectNear(camera.transform().position(), {10, 0, 0});
  const Vector3 toAim = glm::normalize(Vector3{5, 1, 5} - Vector3{10, 0, 0});
  ExpectNear(camera.transform().forward(), toAim);

  // A new place on the path is reached with damping: part of the way in one frame, 95 % in `damping` seconds.
  camera.trackedDolly.damping = 0.5F;
  camera.trackedDolly.pathPosition = 2;
  app->RunFrame(1.0 / 60);
  // Measures what is left, not what was covered. The move starts 10 away, so more than 5 left
  // means that one frame did less than half of it.
  const float firstStep = glm::distance(camera.transform().position(), Vector3{10, 0, 10});
  EXPECT_GT(firstStep, 5);
  EXPECT_LT(firstStep, 10);
  // One frame has already passed, so this brings the total to 0.5 s, the damping time: 95 % of 10
  // is covered and 0.5 remains.
  testing_support::RunSeconds(*app, 0.5 - 1.0 / 60);
  EXPECT_NEAR(glm::distance(camera.transform().position(), Vector3{10, 0, 10}), 0.5F, 0.1F);
  testing_support::RunSeconds(*app, 2);
  ExpectNear(camera.transform().position(), {10, 0, 10}, 1e-2F);
}

TEST_F(CameraPathTest, AimOffsetIsInTheTargetsAxes) {
  VirtualCamera& camera = MakeCamera();
  camera.composer.damping = 0;
  target->SetRotation(engine::Euler(0, 90, 0));  // the target's forward is world right
  // Two units along the target's forward are (2, 0, 0) in the world, so the aim is (5, 0, 5) + (2,
  // 0, 0) = (7, 0, 5).
  camera.composer.trackedObjectOffset = {0, 0, 2};
  Vector3 aim;
  ASSERT_TRUE(camera.TryGetAimPoint(aim));
  ExpectNear(aim, {7, 0, 5});
  // Needs no frame. The camera ends on the first waypoint, the origin, so its forward is simply
  // the aim point normalised.
  camera.SnapToTarget();
  ExpectNear(camera.transform().forward(), glm::normalize(Vector3{7, 0, 5}));
}

TEST_F(CameraPathTest, CameraWithoutPathOrTargetStaysAsItIs) {
  VirtualCamera& camera = MakeCamera();
  camera.transform().SetPositionAndRotation({1, 2, 3}, engine::Euler(10, 20, 0));
  const engine::Quaternion facing = camera.transform().rotation();
  camera.trackedDolly.path = nullptr;
  camera.lookAt = nullptr;
  testing_support::RunFrames(*app, 3);
  ExpectNear(camera.transform().position(), {1, 2, 3});
  EXPECT_NEAR(engine::Angle(camera.transform().rotation(), facing), 0, 1e-3F);

  // A target that is gone reads as none: the camera keeps its aim instead of failing.
  camera.lookAt = &target->gameObject();
  // Destruction is completed at the end of a frame, so frames must run before lookAt reads as
  // empty.
  engine::Destroy(target->gameObject());
  testing_support::RunFrames(*app, 2);
  EXPECT_FALSE(camera.lookAt);
}

}  // namespace
