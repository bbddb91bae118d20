/*
 * Drives photo mode from entry to exit. A hook's ActivePhotoDrone hides the screens it was given
 * and switches the chase camera off, a drone with its own camera takes the view, and Finish on the
 * drone's processor reverses this. The tests share one fixture that builds the world and registers
 * the drone templates before a hook runs. Hooks do not return the drone, so it is looked up in the
 * scene after activation. Time scale and render scale are static state, so the tests also check
 * what is left of them after leaving.
 */
#include <gtest/gtest.h>

#include <memory>

#include "car_fixture.h"
#include "engine/render/screenshot_service.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/widget_kit.h"
#include "rides/sessions/rode_zuzov_ride_mode_scene_behaviour.h"
#include "scenes/photo_mode/photo_mode.h"
#include "ui/photo_mode/garage_photo_drone_processor.h"
#include "ui/photo_mode/photo_drone_fly_controller.h"
#include "ui/photo_mode/photo_drone_main_ui.h"
#include "ui/photo_mode/photo_drone_management.h"
#include "ui/photo_mode/photo_drone_processor.h"
#include "ui/photo_mode/ride_photo_drone_processor.h"

namespace {

namespace drone = UserInterfaceInteraction::PhotoDrone;

/// A ride's world as photo mode meets it: a car on the ground, the chase camera behind it and the ride screens.
struct RideScene : testing::Test, car_testing::CarWorld {
  // CarWorld is a base, so it is complete before these references are bound. They are bound in
  // this order: ground and car, then the chase camera, then the canvas.
  VehiclePhysics& car;
  engine::Camera& chase;
  engine::Canvas& rideScreens;

  RideScene()
      : car(SpawnCarOnGround()), chase(MakeChaseCamera()), rideScreens(engine::WidgetKit::MakeCanvas("RideUI")) {
    Scenes::PhotoMode::RegisterPhotoDroneTemplates();
  }

  // Gives null once the drone is gone, so tests use it both to reach the drone and to check that
  // leaving removed it.
  drone::PhotoDroneProcessor* Drone() { return engine::FindObjectOfType<drone::PhotoDroneProcessor>(true); }
  void Frame() { app().RunFrame(1.0 / 60); }

 private:
  VehiclePhysics& SpawnCarOnGround() {
    AddGround();
    return SpawnCar(0);
  }
  // The pitch of 12 and yaw of 5 turn the camera off the world axes, so a drone that ignored its
  // rotation would fail the direction check. The field of view of 70 likewise differs from the 60
  // expected of the drone.
  static engine::Camera& MakeChaseCamera() {
    engine::GameObject& go = engine::CreateGameObject("Main Camera");
    go.SetTag("MainCamera");
    go.transform().SetPosition({0, 2.5F, -6});
    go.transform().SetEulerAngles({12, 5, 0});
    auto& camera = go.AddComponent<engine::Camera>();
    camera.fieldOfView = 70;
    return camera;
  }
};

TEST_F(RideScene, EnteringHandsTheViewToADroneAtTheCameraAndLeavingGivesItBack) {
  auto& hook = engine::CreateGameObject("hook").AddComponent<drone::RidePhotoDroneProcessor>();
  hook.targetUI = &rideScreens.gameObject();
  hook.ActivePhotoDrone();

  EXPECT_FALSE(rideScreens.gameObject().activeSelf());
  EXPECT_FALSE(chase.enabled());
  EXPECT_EQ(drone::PhotoDroneManagement::latestActiveCamera().get(), &chase);
  EXPECT_EQ(drone::PhotoDroneManagement::_temp().get(), &hook);
  drone::PhotoDroneProcessor* processor = Drone();
  ASSERT_NE(processor, nullptr);
  engine::Camera* view = engine::Camera::main();
  ASSERT_NE(view, nullptr);
  EXPECT_NE(view, &chase);
  EXPECT_EQ(processor->targetCamera(), view);
  EXPECT_EQ(processor->photoDroneFlyController->targetCamera.get(), view);
  EXPECT_NEAR(glm::length(view->transform().position() - chase.transform().position()), 0, 1e-4F);
  // For unit vectors the dot product is 1 only when both point the same way. Roll about that
  // direction is not compared.
  EXPECT_NEAR(glm::dot(view->transform().forward(), chase.transform().forward()), 1, 1e-5F);
  EXPECT_FLOAT_EQ(view->fieldOfView, 60);  // the drone's own lens, not the chase camera's

  processor->Finish();
  // The drone, its screen and its camera are looked up only after this frame. The garage test
  // reads its screens and the chase camera right after Finish, so those have to be back without
  // one.
  Frame();
  EXPECT_TRUE(rideScreens.gameObject().activeSelf());
  EXPECT_TRUE(chase.enabled());
  EXPECT_EQ(engine::Camera::main(), &chase);
  EXPECT_EQ(Drone(), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<drone::PhotoDroneMainUI>(true), nullptr);
  EXPECT_EQ(engine::Camera::allCameras().size(), 1U);
}

TEST_F(RideScene, OnlyAFreeDriftSessionThatChangesTimeIsFrozenForThePhoto) {
  struct Case {
    bool session;
    bool changeTimeScale;
    float during;
    float after;
  };
  // Only the first case touches the clock: 1 becomes 0 during the photo and 0.05 afterwards, not
  // the 1 set at the start. The other two stay at 1 throughout, the last because there is no
  // session to read.
  for (const Case c : {Case{true, true, 0, 0.05F}, Case{true, false, 1, 1}, Case{false, false, 1, 1}}) {
    engine::Time::SetTimeScale(1);
    engine::GameObject& sessionObject = engine::CreateGameObject("session");
    sessionObject.SetActive(false);  // its settings are read, it never runs here
    if (c.session) {
      sessionObject.AddComponent<Gameplay::Sessions::RodeZuzovRideModeSceneBehaviour>().changeTimeScale =
          c.changeTimeScale;
    }
    drone::RidePhotoDroneProcessor& hook =
        engine::CreateGameObject("hook").AddComponent<drone::RidePhotoDroneProcessor>();
    hook.ActivePhotoDrone();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.during) << c.session << c.changeTimeScale;
    // The drone still flies in a frozen world: its amounts are per frame.
    drone::PhotoDroneProcessor* processor = Drone();
    ASSERT_NE(processor, nullptr);
    const engine::Vector3 before = processor->targetCamera()->transform().position();
    processor->photoDroneFlyController->Fly({0, 1}, {0, 0});
    // A single call has to move the camera by about one unit; 0.99 leaves room for rounding.
    EXPECT_GT(glm::length(processor->targetCamera()->transform().position() - before), 0.99F);
    processor->Finish();
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), c.after) << c.session << c.changeTimeScale;
    // The last case relies on finding no session at all, so the one from the pass before must be
    // gone by then.
    engine::Destroy(sessionObject);
    engine::Destroy(hook.gameObject());
    Frame();
  }
}

TEST_F(RideScene, GarageHookBringsItsScreensBackAndReturnsToItsMainScreen) {
  engine::Canvas& garageUI = engine::WidgetKit::MakeCanvas("GarageUI");
  auto& hook = engine::CreateGameObject("hook").AddComponent<drone::GaragePhotoDroneProcessor>();
  hook.mainUI = &garageUI.gameObject();
  int closed = 0;
  // Counts calls instead of setting a flag, so leaving twice would show up as 2.
  hook.onExit = [&closed] { ++closed; };
  hook.ActivePhotoDrone();
  EXPECT_FALSE(garageUI.gameObject().activeSelf());
  EXPECT_EQ(closed, 0);
  Drone()->Finish();
  EXPECT_TRUE(garageUI.gameObject().activeSelf());
  EXPECT_TRUE(chase.enabled());
  EXPECT_EQ(closed, 1);
}

TEST_F(RideScene, TheRideHookHidesTheRideScreensAndKeepsItselfOutsideThem) {
  Scenes::PhotoMode::AddRidePhotoDrone(rideScreens.gameObject()).ActivePhotoDrone();
  EXPECT_FALSE(rideScreens.gameObject().activeSelf());
  auto* hook = engine::FindObjectOfType<drone::RidePhotoDroneProcessor>();
  ASSERT_NE(hook, nullptr);
  // This would be false if the hook sat below the screens it has just hidden, since a child of an
  // inactive object is inactive too.
  EXPECT_TRUE(hook->isActiveAndEnabled());
  ASSERT_NE(Drone(), nullptr);
  Drone()->Finish();
  EXPECT_TRUE(rideScreens.gameObject().activeSelf());
}

TEST_F(RideScene, RaisedRenderScaleFollowsTheSwitchAndEndsWithTheDroneScreen) {
  engine::CreateGameObject("hook").AddComponent<drone::RidePhotoDroneProcessor>().ActivePhotoDrone();
  auto* screen = engine::FindObjectOfType<drone::PhotoDroneMainUI>();
  ASSERT_NE(screen, nullptr);
  screen->IncreaseRenderScale(true);
  EXPECT_TRUE(engine::ScreenshotService::captureAtRaisedRenderScale());
  // Without a renderer nothing is written, and the screen comes back as it was.
  screen->Capture();
  EXPECT_TRUE(screen->GetComponent<engine::Canvas>()->enabled());
  // The folder itself must be absent, not merely empty, so Capture may not create it ahead of a
  // picture.
  EXPECT_FALSE(std::filesystem::exists(engine::ScreenshotService::PhotosFolder()));
  Drone()->Finish();
  Frame();
  // The flag belongs to the service, not to the screen, so it would outlast the drone if closing
  // did not reset it.
  EXPECT_FALSE(engine::ScreenshotService::captureAtRaisedRenderScale());
}

}  // namespace
