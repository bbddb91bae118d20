/*
 * These tests set the car's readouts by hand and check what two dashboards, the gear text and the
 * camera button make of them. The Dashboard fixture disables the car component, so engineRPM,
 * speed and the gear fields keep the test's values while frames run. The dashboards pick up new
 * values on the next Frame, whereas the text helpers and the camera button answer directly.
 */
#include <gtest/gtest.h>

#include "driven_car.h"
#include "engine/scene/scene.h"
#include "ui/in_ride/camera_modes_changer.h"
#include "ui/in_ride/car_dashboard_ui.h"
#include "ui/in_ride/vehicle_dashboard_ui.h"
#include "vehicle_physics/camera_options.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

using InRideUI::CarDashboard_UI;
using InRideUI::VehicleDashboardUI;

TEST(CarDashboardSpeed, DimsLeadingZerosAndStopsAt400) {
  const struct {
    float speed;
    const char* text;
  } cases[] = {
      {0.5F, "<color=#d9d9d944>000</color> km/h"},
      {9.6F, "<color=#d9d9d944>00</color>10 km/h"},
      {99.7F, "<color=#d9d9d944>0</color>100 km/h"},
      {250.2F, "250 km/h"},
      {400, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CarDashboard_UI::SpeedText(c.speed), c.text) << c.speed;
  // This dashboard cuts the fraction off where the other one rounds, so 7.9 reads 007. It also
  // keeps showing numbers above 400.
  EXPECT_EQ(VehicleDashboardUI::SpeedText(7.9F), "007");
  EXPECT_EQ(VehicleDashboardUI::SpeedText(42), "042");
  EXPECT_EQ(VehicleDashboardUI::SpeedText(412.7F), "412");
}

struct Dashboard : in_ride_testing::DrivenCar {
  Dashboard() { car.SetEnabled(false); }  // the car's own frame would write its readouts over the test's
  engine::Text& Label() { return engine::CreateGameObject("label").AddComponent<engine::Text>(); }
  void Frame() { app().RunFrame(1.0 / 60); }
};

TEST_F(Dashboard, SegmentsLightByStepsOfANinthAndTheTopThreeAreRed) {
  auto& dash = engine::CreateGameObject("dash").AddComponent<CarDashboard_UI>();
  for (auto& line : dash.rpm_lines) line = &engine::CreateGameObject("segment").AddComponent<engine::Image>();
  dash.rpmText = &Label();
  // The limit has to be set before OnCarChanged, where the step is worked out: 7000 / 9 = 777.78
  // rpm per segment.
  car.maxEngineRPM = 7000;
  dash.OnCarChanged(&reader);
  EXPECT_NEAR(dash.car_division_rpm, 777.78F, 0.01F);

  // A segment counts as lit when its colour is not the off colour, so red ones are included.
  const auto lit = [&] {
    int n = 0;
    for (auto& line : dash.rpm_lines) n += line->color == dash.rpm_off ? 0 : 1;
    return n;
  };
  car.engineRPM = 777;
  Frame();
  EXPECT_EQ(lit(), 0);
  car.engineRPM = 778;
  Frame();
  EXPECT_EQ(lit(), 1);
  // 6300 / 777.78 is 8.1, so eight segments are lit. Indexes 6 and 7 already belong to the red top
  // three, while 5 has the normal colour.
  car.engineRPM = 6300;
  Frame();
  EXPECT_EQ(lit(), 8);
  EXPECT_EQ(dash.rpm_lines[5]->color, dash.rpm_on);
  EXPECT_EQ(dash.rpm_lines[6]->color, dash.rpm_red_zone);
  EXPECT_EQ(dash.rpm_lines[7]->color, dash.rpm_red_zone);
  EXPECT_EQ(dash.rpmText->text(), "6300 rpm");
  car.engineRPM = 7000;
  Frame();
  EXPECT_EQ(lit(), 9);
}

TEST_F(Dashboard, GaugeFillsWithTheRevsAndTurnsRed800BelowTheLimit) {
  auto& dash = engine::CreateGameObject("gauge").AddComponent<VehicleDashboardUI>();
  dash.rpmIndicator = &engine::CreateGameObject("fill").AddComponent<engine::Image>();
  dash.speedText = &Label();
  // The gauge is never handed a car by the test. It has to find the driven one by itself.
  Frame();
  car.maxEngineRPM = 7000;
  car.engineRPM = 6199;
  car.speed = 57.8F;
  Frame();
  EXPECT_NEAR(dash.rpmIndicator->fillAmount, 6199.0F / 7000, 1e-5);
  EXPECT_EQ(dash.rpmIndicator->color, (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(dash.speedText->text(), "057");
  // 7000 - 6200 is exactly 800, and the limit is inclusive: 6199, one rev lower, was still white.
  car.engineRPM = 6200;
  Frame();
  EXPECT_EQ(dash.rpmIndicator->color, (engine::Color{1, 0, 0, 1}));
}

TEST_F(Dashboard, GearTextReadsNeutralShiftingForwardAndReverse) {
  car.NGear = false;
  car.changingGear = false;
  car.direction = 1;
  // Gears count from 0 in the car and from 1 on the screen, so 2 is shown as 3.
  car.currentGear = 2;
  EXPECT_EQ(InRideUI::GearText(car), "3");
  car.direction = -1;
  EXPECT_EQ(InRideUI::GearText(car), "R");
  // The car is still in reverse here, so shifting takes precedence over the direction.
  car.changingGear = true;
  EXPECT_EQ(InRideUI::GearText(car), "N");
}

TEST_F(Dashboard, CameraButtonWrapsToTheFirstPresetAndShowsItsNumber) {
  auto& changer = engine::CreateGameObject("camera").AddComponent<InRideUI::CameraModesChanger>();
  changer.cameraModePositionNumberText = &Label();
  Frame();
  auto* controller = engine::FindObjectOfType<CameraModesController>();
  ASSERT_NE(controller, nullptr);
  const int count = static_cast<int>(controller->cameraOptions.size());
  // With a single preset the second press would wrap again and show 1 instead of 2.
  ASSERT_GE(count, 2);
  // Starting on the last preset makes the first press wrap to index 0, shown as 1.
  controller->SetCameraOptions(count - 1);
  changer.NextCameraMode();
  EXPECT_EQ(changer.cameraModePositionNumberText->text(), "1");
  changer.NextCameraMode();
  EXPECT_EQ(changer.cameraModePositionNumberText->text(), "2");
}

}  // namespace
