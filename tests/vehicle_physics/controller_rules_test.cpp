// The controller's rules one at a time on a real car: input clamps, gear table, torque curve, shift margins, limiter,
// steering geometry, traction control, anti-lock, drift friction, drift detection, the steering limiter, presets.
#include <gtest/gtest.h>

#include <cmath>

#include "car_fixture.h"
#include "engine/scene/scene.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics_settings.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"
#include "vehicle_physics/wheel_collider.h"
#include "vehicle_physics/wheel_solver_host.h"

using car_testing::CarWorld;

// Runs single steps of the controller on demand, so a test can set slips or speed by hand and see
// the result before a physics step writes over them.
struct VehiclePhysicsProbe {
  static void SteeringAssistance(VehiclePhysics& car) { car.SteeringAssistance(); }
  static void Drift(VehiclePhysicsWheelCollider& w) { w.Drift(); }
  // Converts to radians per second: 100 rpm becomes about 10.47.
  static void SetWheelSpin(WheelCollider& w, float rpm) { w._angularVelocity = rpm * 2 * engine::kPi / 60; }
  static void SetGroundMaterials(VehiclePhysicsWheelCollider& w) { w.GroundMaterials(); }
};

namespace {
/// A car on the ground, settled, with the drift preset.
struct ParkedCar {
  // The world owns the car's scene, so the pointer below is good only as long as this object
  // lives.
  CarWorld world;
  VehiclePhysics* car = nullptr;
  explicit ParkedCar(int preset = 0) {
    // The ground goes in before the car, which spawns slightly above it and has one second to
    // settle.
    world.AddGround();
    car = &world.SpawnCar(preset);
    world.Run(1);
  }
};
}  // namespace

TEST(ControllerRules, InputSettersClampToTheirRanges) {
  struct Case {
    float in, pedal, steer;
  };
  // Pedals are limited to 0..1 and steering to -1..1, so -0.5 gives 0 on a pedal but stays -0.5 on
  // the steering.
  for (const Case c : {Case{-0.5F, 0, -0.5F}, Case{1.7F, 1, 1}, Case{0.4F, 0.4F, 0.4F}, Case{-3, 0, -1}}) {
    VehicleInputs i;
    i.SetThrottleInput(c.in);
    i.SetBrakeInput(c.in);
    i.SetHandbrakeInput(c.in);
    i.SetBoostInput(c.in);
    i.SetSteerInput(c.in);
    EXPECT_FLOAT_EQ(i.ThrottleInput(), c.pedal) << c.in;
    EXPECT_FLOAT_EQ(i.BrakeInput(), c.pedal) << c.in;
    EXPECT_FLOAT_EQ(i.HandbrakeInput(), c.pedal) << c.in;
    EXPECT_FLOAT_EQ(i.BoostInput(), c.pedal) << c.in;
    EXPECT_FLOAT_EQ(i.SteerInput(), c.steer) << c.in;
  }
}

TEST(ControllerRules, GearTableAndTorqueCurve) {
  ParkedCar p;
  VehiclePhysics& car = *p.car;
  car.maxspeed = 240;
  car.totalGears = 6;
  car.gearShiftingThreshold = 0.75F;
  car.InitGears();
  ASSERT_EQ(car.gears.size(), 6U);
  const float ratios[] = {4.35F, 2.5F, 1.66F, 1.23F, 1, 0.85F};
  for (int i = 0; i < 6; ++i) {
    // The top speed is shared evenly: 240 / 6 = 40 per gear, and the shift point is 0.75 of each
    // gear's limit, so gear index 1 ends at 80 and shifts at 60.
    EXPECT_EQ(car.gears[i].maxSpeed, 40 * (i + 1));
    EXPECT_EQ(car.gears[i].targetSpeedForNextGear, 30 * (i + 1));
    EXPECT_FLOAT_EQ(car.gears[i].maxRatio, ratios[i]);
  }
  // With nine gears every ratio comes out as 0, while InitGears still fills the table.
  car.totalGears = 9;
  car.InitGears();
  for (const auto& g : car.gears) EXPECT_EQ(g.maxRatio, 0);

  car.maxEngineTorque = 330;
  car.maxEngineTorqueAtRPM = 5500;
  car.maxEngineRPM = 7000;
  car.CreateEngineCurve();
  EXPECT_FLOAT_EQ(car.engineTorqueCurve.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(car.engineTorqueCurve.Evaluate(5500), 330);
  // At the red line the curve has fallen to two thirds of the peak, 330 to 220.
  EXPECT_FLOAT_EQ(car.engineTorqueCurve.Evaluate(7000), 220);
  EXPECT_FLOAT_EQ(car.oldMaxEngineRPM, 7000);
  // The power figure multiplies peak torque by the highest rpm, not by the 220 the curve gives
  // there; the result is about 329.
  EXPECT_NEAR(car.horsePower(), 330 * 7000 / 9549.0F * 1.36F, 1e-3F);
}

TEST(ControllerRules, UpShiftDivisorFollowsTheTorqueBands) {
  struct Case {
    float torque, k;
  };
  // Each band includes its lower bound: 149.9 still gives 10 while 150 gives 48. The divisor jumps
  // up there and then falls with torque, so it is not monotonic.
  for (const Case c : {Case{100, 10}, Case{149.9F, 10}, Case{150, 48}, Case{199, 48}, Case{200, 44}, Case{300, 40},
                       Case{399, 40}, Case{400, 35}, Case{900, 35}}) {
    EXPECT_EQ(VehiclePhysics::UpShiftTorqueDivisor(c.torque), c.k) << c.torque;
  }
}

TEST(ControllerRules, RevLimiterCutsAtTheRedLineAndReleasesOnePercentBelow) {
  ParkedCar p;
  VehiclePhysics& car = *p.car;
  car.maxEngineRPM = 7000;
  struct Step {
    float rpm;
    bool cut;
  };
  // The steps depend on their order, because the cut is remembered. 6950 is cut only since 7000
  // came before it, whereas 6990 at the start is not. Release comes below 6930, which is 7000 less
  // one percent.
  for (const Step s : {Step{6990, false}, Step{7000, true}, Step{6950, true}, Step{6931, true}, Step{6929, false}}) {
    car.engineRPM = s.rpm;
    car.RevLimiter();
    EXPECT_EQ(car.IsThrottleCutOut(), s.cut) << s.rpm;
  }
}

TEST(ControllerRules, SteeringGeometrySplitsTheLockAndAddsToe) {
  ParkedCar p;
  VehiclePhysicsWheelCollider& left = *p.car->FrontLeftWheelCollider;
  VehiclePhysicsWheelCollider& right = *p.car->FrontRightWheelCollider;
  left.toe = right.toe = 0.5F;
  left.ApplySteering(1, 40);
  right.ApplySteering(1, 40);
  // At full right lock the right wheel is on the inside and turns further than the left. Toe is
  // added on the left and subtracted on the right, giving 37.34 and 45.62.
  EXPECT_NEAR(left.wheelCollider().steerAngle, 36.84F + 0.5F, 0.01F);
  EXPECT_NEAR(right.wheelCollider().steerAngle, 46.12F - 0.5F, 0.01F);
  left.ApplySteering(-1, 40);
  // Steering the other way makes the left wheel the inner one, but its toe keeps its sign: -46.12
  // + 0.5 = -45.62.
  EXPECT_NEAR(left.wheelCollider().steerAngle, -46.12F + 0.5F, 0.01F);
  left.ApplySteering(0, 40);
  EXPECT_NEAR(left.wheelCollider().steerAngle, 0.5F, 1e-5F);
}

TEST(ControllerRules, TractionControlAndAntiLock) {
  ParkedCar p(1);
  VehiclePhysics& car = *p.car;
  VehiclePhysicsWheelCollider& w = *car.RearLeftWheelCollider;
  car.TCS = true;
  car.TCSStrength = 1;
  w.wheelSlipAmountForward = 0.5F;  // above asphalt's 0.25
  // The wheel has to be turning for the cut to apply; the 0.5 rpm case below gets its full torque
  // with the same slip.
  VehiclePhysicsProbe::SetWheelSpin(w.wheelCollider(), 100);
  w.ApplyMotorTorque(1000);
  EXPECT_NEAR(w.wheelCollider().motorTorque, 250, 1e-3F);
  EXPECT_TRUE(car.TCSAct);
  VehiclePhysicsProbe::SetWheelSpin(w.wheelCollider(), 0.5F);
  w.ApplyMotorTorque(1000);
  EXPECT_NEAR(w.wheelCollider().motorTorque, 1000, 1e-3F) << "below 1 rpm nothing is cut";
  EXPECT_FALSE(car.TCSAct);
  // A request this small is dropped to exactly 0 instead of being passed on.
  w.ApplyMotorTorque(0.9F);
  EXPECT_EQ(w.wheelCollider().motorTorque, 0);

  car.ABS = true;
  car.ABSThreshold = 0.35F;
  // The size of the slip is compared with the threshold, whatever its sign. At 0.4 against 0.35
  // the brake is released entirely; at 0.3 the full 3000 is applied.
  w.wheelHit.forwardSlip = -0.4F;
  w.ApplyBrakeTorque(3000);
  EXPECT_EQ(w.wheelCollider().brakeTorque, 0);
  EXPECT_TRUE(car.ABSAct);
  w.wheelHit.forwardSlip = -0.3F;
  w.ApplyBrakeTorque(3000);
  EXPECT_EQ(w.wheelCollider().brakeTorque, 3000);
  EXPECT_FALSE(car.ABSAct);
  w.ApplyBrakeTorque(-1);
  EXPECT_EQ(w.wheelCollider().brakeTorque, 0);
}

TEST(ControllerRules, DriftFrictionNarrowsTheCurvesAsTheSlideGrows) {
  ParkedCar p;  // at rest, so v.x is 0 and d comes from the forward slip alone
  VehiclePhysicsWheelCollider& front = *p.car->FrontLeftWheelCollider;
  VehiclePhysicsWheelCollider& rear = *p.car->RearLeftWheelCollider;
  struct Case {
    float forwardSlip;  // d = 1.5 x slip^2
    float frontForward[2], rearForward[2], frontSideways[2], rearSideways[2];
  };
  // Solves 1.5 x slip^2 = 2, a slip of about 1.155, so the table covers d = 0 and d = 2.
  const float d2 = std::sqrt(2 / 1.5F);
  // At d = 2 the rear keeps its full forward value of 1 while its sideways value drops to 0.4,
  // lower than the front's 0.5. The front's forward value falls to 0.1.
  for (const Case c : {Case{0, {1, 0.75F}, {1, 1}, {1, 0.75F}, {1, 0.75F}},
                       Case{d2, {0.1F, 0.1F}, {1, 1}, {0.5F, 0.5F}, {0.4F, 0.4F}}}) {
    for (VehiclePhysicsWheelCollider* w : {&front, &rear}) {
      w->wheelHit.forwardSlip = c.forwardSlip;
      VehiclePhysicsProbe::Drift(*w);
    }
    EXPECT_NEAR(front.forwardFrictionCurve.extremumValue, c.frontForward[0], 1e-3F) << c.forwardSlip;
    EXPECT_NEAR(front.forwardFrictionCurve.asymptoteValue, c.frontForward[1], 1e-3F);
    EXPECT_NEAR(rear.forwardFrictionCurve.extremumValue, c.rearForward[0], 1e-3F);
    EXPECT_NEAR(rear.forwardFrictionCurve.asymptoteValue, c.rearForward[1], 1e-3F);
    EXPECT_NEAR(front.sidewaysFrictionCurve.extremumValue, c.frontSideways[0], 1e-3F);
    EXPECT_NEAR(front.sidewaysFrictionCurve.asymptoteValue, c.frontSideways[1], 1e-3F);
    EXPECT_NEAR(rear.sidewaysFrictionCurve.extremumValue, c.rearSideways[0], 1e-3F);
    EXPECT_NEAR(rear.sidewaysFrictionCurve.asymptoteValue, c.rearSideways[1], 1e-3F);
  }
}

TEST(ControllerRules, DriftDetectionCounterSteerAndTheSteeringLimiter) {
  ParkedCar p;
  VehiclePhysics& car = *p.car;
  car.speed = 60;
  car.counterSteeringFactor = 0.5F;
  car.useSteeringLimiter = false;
  // The slip amount is a magnitude, while wheelHit.sidewaysSlip keeps the sign. Only the right
  // wheel's signed slip is set here, so the direction of the drift is given through that wheel.
  auto setRear = [&](float left, float right) {
    car.RearLeftWheelCollider->wheelSlipAmountSideways = left;
    car.RearRightWheelCollider->wheelSlipAmountSideways = std::fabs(right);
    car.RearRightWheelCollider->wheelHit.sidewaysSlip = right;
  };
  setRear(0.3F, 0.2F);
  VehiclePhysicsProbe::SteeringAssistance(car);
  EXPECT_FALSE(car.IsDriftingNow()) << "a mean of 0.25 is not above 0.25";
  // The mean is now 0.255, just over the limit that 0.25 did not pass.
  setRear(0.3F, 0.21F);
  VehiclePhysicsProbe::SteeringAssistance(car);
  EXPECT_TRUE(car.IsDriftingNow());
  setRear(0.4F, -0.4F);
  VehiclePhysicsProbe::SteeringAssistance(car);
  EXPECT_NEAR(car.CurrentDriftAngle(), -0.3F, 1e-6F);
  // The drift angle times the counter-steering factor: -0.3 x 0.5 = -0.15.
  EXPECT_NEAR(car.counterSteerInput, -0.15F, 1e-6F);
  car.speed = 8;
  VehiclePhysicsProbe::SteeringAssistance(car);
  EXPECT_EQ(car.CurrentDriftAngle(), 0) << "no angle between 5 and 10 km/h";
  // This step needs the one at 8 km/h before it, which left the angle at 0. The slips are those
  // that gave -0.3 at 60 km/h, so a recalculated angle would show.
  car.speed = 4.9F;
  setRear(0.4F, -0.4F);
  VehiclePhysicsProbe::SteeringAssistance(car);
  EXPECT_EQ(car.CurrentDriftAngle(), 0) << "below 5 km/h it keeps its last value";

  // The limiter: a mean sideways slip of 0.4 leaves 0.6 of the lock; at 1 or more it leaves the steering alone.
  car.speed = 60;
  car.useSteeringLimiter = true;
  for (const auto& [mean, expected] : {std::pair{0.4F, 0.6F}, std::pair{1.0F, 1.0F}, std::pair{1.5F, 1.0F}}) {
    for (VehiclePhysicsWheelCollider* w : car.allWheelColliders) w->wheelSlipAmountSideways = mean;
    // Set again on each pass, so every case starts from full steering and not from the limited
    // value of the case before.
    car._steerInput = 1;
    VehiclePhysicsProbe::SteeringAssistance(car);
    EXPECT_NEAR(car.CurrentSteerInput(), expected, 1e-6F) << "mean slip " << mean;
  }
}

TEST(ControllerRules, PresetsClampTheCarAndKeepTheRelativeBrakeForce) {
  ParkedCar p;
  VehiclePhysics& car = *p.car;
  GlobalVehiclePhysicsSettings& settings = *GlobalVehiclePhysicsSettings::Instance();
  // The settings are a shared instance and drift refers into it, so edits made here are what the
  // next SetBehavior applies.
  VehiclePhysicsConfig& drift = settings.vehiclePhysicsConfigs[0];
  drift.maxSteerAngleRange = {10, 40};
  car.maxSteerAngle = 50;
  VehiclePhysicsSceneManager::SetBehavior(0);
  EXPECT_EQ(car.maxSteerAngle, 40);
  // 30 lies inside 10..40 and is kept: the preset limits the car's own value and does not replace
  // it.
  car.maxSteerAngle = 30;
  VehiclePhysicsSceneManager::SetBehavior(0);
  EXPECT_EQ(car.maxSteerAngle, 30);

  settings.vehiclePhysicsConfigs[1].useRelativeBrakeForce = true;
  settings.vehiclePhysicsConfigs[1].relativeBrakeForce = 777;
  drift.useRelativeBrakeForce = false;
  // Preset 1 writes 777 into the car. Preset 0 has its flag off and must leave that value alone,
  // so the car's brake force depends on which presets came earlier.
  VehiclePhysicsSceneManager::SetBehavior(1);
  VehiclePhysicsSceneManager::SetBehavior(0);
  EXPECT_EQ(car.relativeBrakeForce, 777);

  // A remote object that names one member changes only that member.
  const VehiclePhysicsConfig before = drift;
  engine::OverwriteFromJson(nlohmann::json{{"wheelTorqueFactor", 0.9}}, drift);
  EXPECT_FLOAT_EQ(drift.wheelTorqueFactor, 0.9F);
  // Comparing the whole serialized objects catches a change to any serialized member, not just the
  // one named.
  EXPECT_EQ(nlohmann::json(drift).dump(), [&] {
    VehiclePhysicsConfig expected = before;
    expected.wheelTorqueFactor = 0.9F;
    return nlohmann::json(expected).dump();
  }());

  // With the override off there is no selected preset, so callers get a null pointer and have to
  // allow for it.
  settings.overrideBehavior = false;
  EXPECT_EQ(settings.SelectedVehiclePhysicsConfig(), nullptr);
}

TEST(ControllerRules, GroundMaterialIndexRules) {
  ParkedCar p;
  VehiclePhysicsWheelCollider& w = *p.car->FrontLeftWheelCollider;
  VehiclePhysicsProbe::SetGroundMaterials(w);
  VehiclePhysicsGroundMaterials& table = *VehiclePhysicsGroundMaterials::Instance();
  table.frictions.resize(4);
  // WetGrass has an entry of its own at index 3, yet the table below expects 1, the same as Grass.
  table.frictions[3].groundMaterial = "WetGrass";
  table.frictions.push_back(table.frictions[2]);  // "Gravel" twice: the later index wins
  struct Case {
    const char* material;
    int index;
  };
  for (const Case c :
       {Case{"Asphalt", 0}, Case{"WetGrass", 1}, Case{"Grass", 1}, Case{"Gravel", 4}, Case{"Unknown", 0}}) {
    // The contact is filled in by hand, so the lookup is tested without driving over each surface.
    w.isGrounded = true;
    w.wheelHit.point = {1, 0, 1};
    w.wheelHit.material = engine::MakePhysicMaterial(c.material);
    EXPECT_EQ(w.GetGroundMaterialIndex(), c.index) << c.material;
  }
  w.isGrounded = false;
  EXPECT_EQ(w.GetGroundMaterialIndex(), 0);

  // A terrain's splat map: the highest layer with weight wins, and a wheel past its edge reads the edge.
  w.terrainPosition = {0, 0, 0};
  w.terrainSize = {10, 1, 10};
  w.alphamapWidth = w.alphamapHeight = 2;
  w.mNumTextures = 3;
  w.mSplatmapData = {1, 0, 0, /**/ 1, 1, 0, /**/ 1, 0, 0, /**/ 0, 0, 1};  // [z][x][layer]
  int x = 0, z = 0;
  // Two cells across 10 units make each cell 5 wide, so x = 7 falls in column 1 and z = 2 in row
  // 0.
  w.ConvertToSplatMapCoordinate({7, 0, 2}, x, z);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(z, 0);
  // Far outside the terrain on both axes, the result is held to the valid cells 0..1 so that it
  // can still index the map.
  w.ConvertToSplatMapCoordinate({250, 0, -40}, x, z);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(z, 0);
}

TEST(ControllerRules, WithoutControlTheCarIsHeldByTheHandbrake) {
  ParkedCar p;
  VehiclePhysics& car = *p.car;
  // All three inputs below are pressed while control is off. They have to read as 0 with the
  // handbrake at 1, so the raw inputs are overridden and not just left unset.
  car.SetCanControl(false);
  car.inputs.SetThrottleInput(1);
  car.inputs.SetSteerInput(1);
  car.inputs.SetBrakeInput(1);
  p.world.Run(0.5);
  EXPECT_EQ(car.CurrentHandbrakeInput(), 1);
  EXPECT_EQ(car.CurrentThrottleInput(), 0);
  EXPECT_EQ(car.CurrentBrakeInput(), 0);
  EXPECT_EQ(car.CurrentSteerInput(), 0);
  EXPECT_LT(car.speed, 0.1F);
}

TEST(ControllerRules, ACarOnItsSideIsSetUprightAfterThreeSeconds) {
  CarWorld world;
  world.AddGround();
  // Spawned rolled by 90 degrees with a heading of 30. The heading is there to show that righting
  // the car does not turn it another way.
  VehiclePhysics& car = world.SpawnCar(0, {0, 1.2F, 0}, {}, engine::Euler(0, 30, 90));
  world.Run(2);
  EXPECT_GT(car.transform().eulerAngles().z, 60);
  // Brings the total to 4.5 s; the first check at 2 s comes before the righting is due.
  world.Run(2.5);
  const engine::Vector3 e = car.transform().eulerAngles();
  std::printf("after the un-flip: roll %.1f, pitch %.1f, yaw %.1f degrees\n", e.z, e.x, e.y);
  // Euler angles run through 0..360, so a slight lean the other way reads just under 360.
  // DeltaAngle deals with the same wrap for the heading.
  EXPECT_TRUE(e.z < 5 || e.z > 355);
  EXPECT_NEAR(engine::DeltaAngle(e.y, 30), 0, 5);
}

TEST(ControllerRules, AGearFromOutsideTheTableIsReadAsTheTopGearUntilTheBoxShiftsBack) {
  // Other players' cars take their gear from the network: one gear more than this car's table (a peer whose car has
  // seven) must not read past the table's end, which the address sanitizer reports.
  ParkedCar p;
  VehiclePhysics& car = *p.car;
  // The size is one past the last valid index: a table of six gears has indices 0..5, and this
  // gives 6.
  const int pastTheEnd = static_cast<int>(car.gears.size());
  car.inputs.SetThrottleInput(1);
  car.currentGear = pastTheEnd;
  p.world.Run(3);
  EXPECT_TRUE(std::isfinite(car.engineRPM));
  // The gear has to return to the table by normal shifting, and the speed check shows the car
  // still pulled away meanwhile.
  EXPECT_LT(car.currentGear, pastTheEnd);
  EXPECT_GT(car.speed, 5);
}

TEST(ControllerRules, TheSubStepSettingIsTheBodysAndFollowsItsSpeed) {
  ParkedCar p;
  VehiclePhysics& car = *p.car;
  const WheelSolverHost* host = car.GetComponent<WheelSolverHost>();
  ASSERT_NE(host, nullptr);
  EXPECT_EQ(host->lastSubsteps(), 5);  // the controller's own set-up: 5 below and above 10 m/s

  // Asked through one wheel, the setting reaches the whole body; below 10 m/s it takes the first count.
  car.RearRightWheelCollider->wheelCollider().ConfigureVehicleSubsteps(10, 2, 7);
  p.world.Run(0.1);
  EXPECT_EQ(host->lastSubsteps(), 2);
  // 45 km/h is 12.5 m/s, above the threshold of 10, so the second count, 7, takes over from the 2
  // used at rest.
  p.world.AccelerateTo(car, 45);
  EXPECT_EQ(host->lastSubsteps(), 7);
}

TEST(ControllerRules, TheCabinSteeringWheelTurnsAboutItsRestAndComesBackToIt) {
  ParkedCar p;
  VehiclePhysics& car = *p.car;
  engine::GameObject& model = engine::CreateGameObject("Steering Wheel");
  model.transform().SetParent(&car.transform(), false);
  car.SteeringWheel = model.transform();  // rests at the identity
  car.inputs.SetSteerInput(1);
  p.world.Run(0.5);
  // Uses the car's processed steering value and not the raw input of 1, so whatever the steering
  // aids do to it is part of the expected angle.
  const float lock = car.steeringWheelAngleMultiplier * car.CurrentSteerInput() * car.steerAngle;
  const engine::Quaternion turned = engine::AngleAxis(-lock, engine::kRight);
  // A quaternion and its negative are the same rotation, hence the absolute value. A dot product
  // above 0.9999 allows an error of about 1.6 degrees.
  EXPECT_GT(std::fabs(glm::dot(model.transform().localRotation(), turned)), 0.9999F);
  car.inputs.SetSteerInput(0);
  p.world.Run(0.5);
  EXPECT_GT(std::fabs(model.transform().localRotation().w), 0.9999F);  // back at the identity
}
