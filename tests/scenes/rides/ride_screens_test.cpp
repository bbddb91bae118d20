// The ride screens in the real game, started headless and driven through the keys and taps a player uses, with
// the game's default settings (the tilt steers, and on the desktop the arrow or A/D keys lean it).
#include "scenes/rides/ride_screens.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "app_services/remote_config/balance_settings.h"
#include "app_services/settings/game_settings.h"
#include "app_services/timers/simple_timer_ui.h"
#include "app_services/ui_shared/ui_resources.h"
#include "engine/host/host.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/scene.h"
#include "engine/scene/templates.h"
#include "engine/ui/ui_system.h"
#include "ride_game.h"
#include "rides/scoring/drift_points_collecting.h"
#include "rides/sessions/drift_ride_mode_scene_behaviour.h"
#include "rides/sessions/rode_zuzov_ride_mode_scene_behaviour.h"
#include "scenes/rides/ride_panels.h"
#include "support/test_app.h"
#include "ui/in_ride/increase_multiplier_for_ad.h"
#include "vehicle_physics/vehicle_physics.h"

namespace {

using Gameplay::Scoring::DriftPointsCollecting;
using ride_testing::RideGame;

/// A number at the end of a text such as "EARNED CR. 1,125".
int Trailing(const std::string& text) {
  const std::size_t at = text.find_last_not_of("0123456789,");
  std::string digits = text.substr(at == std::string::npos ? 0 : at + 1);
  std::erase(digits, ',');
  return std::stoi(digits);
}

/// The text of the first visible label that starts with `prefix`, or "".
std::string VisibleTextStartingWith(const std::string& prefix) {
  for (const std::string& text : engine::UiSystem::Get().VisibleTexts()) {
    if (text.rfind(prefix, 0) == 0) return text;
  }
  return {};
}

bool Shown(const std::string& text) { return !VisibleTextStartingWith(text).empty(); }

/// Counts the combos that the scorer banked after its downtime and those that a hard hit ended.
struct ComboCount {
  explicit ComboCount(DriftPointsCollecting& scorer) {
    scorer.OnComboDowntime.Add([this] { ++banked; });
    scorer.OnComboFailed.Add([this] { ++failed; });
  }
  int banked = 0;
  int failed = 0;
};

class RideScreens : public ::testing::Test {
 protected:
  RideGame& Start() {
    game = std::make_unique<RideGame>(dir.path(), "427x240");
    return *game;
  }
  void Ok(const std::string& line) { ASSERT_EQ(game->Do(line), "ok") << line; }
  DriftPointsCollecting& Scorer() { return *engine::FindObjectOfType<DriftPointsCollecting>(); }

  /// From the start: full throttle, steer right, a pull of the handbrake, and the car slides round in circles.
  void DriftInCircles(double seconds) {
    Ok("key down W");
    Ok("key down D");
    game->Seconds(2.5);
    Ok("key down Space");
    game->Seconds(0.6);
    Ok("key up Space");
    game->Seconds(seconds - 3.1);
  }
  /// Everything let go and the brake on until the car stands.
  void LetGoAndStop() {
    Ok("key up W");
    Ok("key up D");
    Ok("key down S");
    game->RunUntil([] { return RideGame::Car()->speed < 2; }, 8);
    Ok("key up S");
  }
  /// Steers with the keys toward `target` (x, z) at full throttle until `done`.
  bool DriveToward(engine::Vector2 target, const std::function<bool()>& done, double seconds) {
    std::string held;
    game->Do("key down W");
    bool reached = false;
    for (double t = 0; t < seconds && !reached; t += 0.1) {
      const VehiclePhysics& car = *RideGame::Car();
      const engine::Vector3 p = car.transform().position();
      const engine::Vector3 f = car.transform().forward();
      const engine::Vector2 to = target - engine::Vector2(p.x, p.z);
      const float side = to.x * f.z - to.y * f.x;  // > 0: the target lies to the right
      const std::string want = std::fabs(side) < 0.15F * glm::length(to) ? "" : (side > 0 ? "D" : "A");
      if (want != held) {
        if (!held.empty()) game->Do("key up " + held);
        if (!want.empty()) game->Do("key down " + want);
        held = want;
      }
      game->Seconds(0.1);
      reached = done();
    }
    if (!held.empty()) game->Do("key up " + held);
    game->Do("key up W");
    return reached;
  }

  testing_support::TempDir dir;
  std::unique_ptr<RideGame> game;
};

TEST_F(RideScreens, ADriftRideBanksLosesPausesRestartsAndPaysWhatItShows) {
  RideGame& g = Start();
  const int before = RideGame::Credits();
  ASSERT_TRUE(g.LaunchDrift("harbour"));
  DriftPointsCollecting& scorer = Scorer();
  ComboCount combos(scorer);

  // A newcomer's first slide: it opens a combo, and letting go banks it after the downtime.
  DriftInCircles(5);
  EXPECT_TRUE(scorer.ComboIsOpen()) << "holding throttle, steer and a pull of the handbrake drifts";
  EXPECT_TRUE(Shown("X")) << "the combo's multiplier is on screen";
  LetGoAndStop();
  g.RunUntil([&] { return combos.banked > 0; }, 5);
  EXPECT_EQ(combos.banked, 1);
  const float firstBank = scorer.TotalCollectedPoints();
  EXPECT_GT(firstBank, 10);
  g.Seconds(1.2);  // the total counts up to the bank
  EXPECT_TRUE(Shown(std::to_string(static_cast<int>(firstBank)))) << "the banked total is on screen";

  // Into the harbour wall south of the start, sliding: the hit ends the combo.
  const bool hit = DriveToward(
      {253, 150},
      [&] {
        const engine::Vector3 p = RideGame::Car()->transform().position();
        if (!scorer.ComboIsOpen() && p.z < 215 && RideGame::Car()->speed > 30) {
          game->Do("key down Space");
          game->Do("key up Space");
        }
        return combos.failed > 0;
      },
      20);
  EXPECT_TRUE(hit) << "a hard hit while sliding ends the combo";
  EXPECT_GE(scorer.TotalCollectedPoints(), firstBank);

  // Pause slows the world down and shows the panel; resume brings the ride back.
  Ok("tap pause");
  EXPECT_TRUE(Shown("PAUSED"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05F);
  Ok("key down Escape");
  Ok("key up Escape");
  EXPECT_FALSE(Shown("PAUSED")) << "Esc resumes as it paused";
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1);

  // Restart: back at the start with nothing banked.
  Ok("tap pause");
  Ok("tap restart");
  g.Seconds(1.5);
  EXPECT_EQ(scorer.TotalCollectedPoints(), 0);
  const engine::Vector3 start = RideGame::Car()->transform().position();
  EXPECT_NEAR(start.x, 235, 1);
  EXPECT_NEAR(start.z, 250, 1);

  // A second slide, then finish from the pause panel: the results show what the wallet gains.
  DriftInCircles(5);
  LetGoAndStop();
  g.RunUntil([&] { return combos.banked > 1; }, 5);
  Ok("tap pause");
  Ok("tap finish");
  g.Seconds(0.5);
  const std::string earned = VisibleTextStartingWith("EARNED CR.");
  ASSERT_NE(earned, "");
  const int paid = Trailing(earned);
  EXPECT_GT(paid, 0);
  EXPECT_EQ(RideGame::Credits(), before + paid);
  g.MaybeShoot("drift-results");

  Ok("tap to-garage");
  EXPECT_TRUE(g.RunUntil([&] { return g.Scene() == "Garage"; }, 30));
  EXPECT_EQ(RideGame::Credits(), before + paid);

  game.reset();
  RideGame again(dir.path(), "427x240");
  EXPECT_EQ(RideGame::Credits(), before + paid) << "the credits are kept for the next start";
}

TEST_F(RideScreens, LeavingARideFromThePausePanelPaysNothing) {
  RideGame& g = Start();
  const int before = RideGame::Credits();
  int extraTaps = 0;
  Scenes::ExtendPausePanels([&extraTaps](engine::GameObject&, engine::RectTransform& buttons) {
    Scenes::Rides::AddPanelButton(buttons, "extra", "EXTRA", "camera", false, [&extraTaps] { ++extraTaps; });
  });
  ASSERT_TRUE(g.LaunchDrift("harbour"));
  ComboCount combos(Scorer());
  DriftInCircles(5);
  LetGoAndStop();
  g.RunUntil([&] { return combos.banked > 0; }, 5);
  ASSERT_GT(Scorer().TotalCollectedPoints(), 0);
  Ok("tap pause");
  Ok("tap extra");
  EXPECT_EQ(extraTaps, 1) << "a button added to the pause panels works there";
  Ok("tap to-garage");
  EXPECT_TRUE(g.RunUntil([&] { return g.Scene() == "Garage"; }, 30));
  EXPECT_EQ(RideGame::Credits(), before);
}

TEST_F(RideScreens, ARacingRideEndsByItsTimerAndPaysItsResult) {
  RideGame& g = Start();
  const int before = RideGame::Credits();
  RemoteConfiguration::TempGameBalanceSettings::Instance().racingRideModeSessionDurationTime = 14;
  ASSERT_TRUE(g.LaunchRacing("desert-route"));
  Ok("key down W");
  EXPECT_TRUE(g.RunUntil([] { return Shown("EARNED CR."); }, 20)) << "the timer ends the race";
  Ok("key up W");
  g.Seconds(3.5);  // the points count up
  const int paid = Trailing(VisibleTextStartingWith("EARNED CR."));
  EXPECT_GT(paid, 0) << "a straight at full throttle scores";
  EXPECT_EQ(RideGame::Credits(), before + paid);
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.05F);
  g.MaybeShoot("racing-results");
  Ok("tap to-garage");
  EXPECT_TRUE(g.RunUntil([&] { return g.Scene() == "Garage"; }, 30));
}

TEST_F(RideScreens, ATestDriveEndsByItsTimerAndAnAdBuysAnotherOne) {
  RideGame& g = Start();
  const int before = RideGame::Credits();
  RemoteConfiguration::TempGameBalanceSettings::Instance().testDriveRideModeSessionDurationTime = 6;
  ASSERT_TRUE(g.LaunchTestDrive());
  Ok("tap behaviour-racing");
  Ok("key down W");
  EXPECT_TRUE(g.RunUntil([] { return Shown("TEST DRIVE OVER"); }, 10));
  Ok("key up W");
  EXPECT_EQ(RideGame::Credits(), before) << "a test drive pays nothing";
  g.MaybeShoot("test-drive-end");

  // Driving again costs an ad; once it closes the car is back at the start and the clock runs again.
  Ok("tap restart");
  EXPECT_TRUE(g.RunUntil([] { return engine::Time::timeScale() == 1 && !Shown("TEST DRIVE OVER"); }, 30));
  Ok("until pause 30");
  EXPECT_TRUE(g.RunUntil([] { return Shown("TEST DRIVE OVER"); }, 10)) << "the new drive ends by its timer too";
}

/// The timed drift screen, which no launch opens: its timer ends the ride and the results pay what they show.
TEST_F(RideScreens, TheTimedDriftScreenEndsByItsTimer) {
  RideGame& g = Start();
  const int before = RideGame::Credits();
  ASSERT_TRUE(g.LaunchDrift("harbour"));
  auto* free = engine::FindObjectOfType<Gameplay::Sessions::RodeZuzovRideModeSceneBehaviour>();
  Gameplay::RideModes::DriftRideModeLaunchingData data = free->RideModeLaunchingData();
  data.sessionDuration = 12;
  engine::Destroy(free->gameObject());
  g.Seconds(0.1);
  engine::GameObject& screen = engine::Templates::Instantiate(UIShared::UIResources::Instance().driftGameplayUI);
  auto* timed = screen.GetComponentInChildren<Gameplay::Sessions::DriftRideModeSceneBehaviour>(true);
  ASSERT_NE(timed, nullptr);
  timed->Initialize(data);
  timed->StartSession();
  g.Seconds(1.5);
  EXPECT_TRUE(Shown("0:1")) << "the time left is on screen";
  DriftInCircles(5);
  LetGoAndStop();
  EXPECT_TRUE(g.RunUntil([] { return Shown("EARNED CR."); }, 12));
  g.Seconds(3.5);
  const int paid = Trailing(VisibleTextStartingWith("EARNED CR."));
  EXPECT_GT(paid, 0);
  EXPECT_EQ(RideGame::Credits(), before + paid);
}

/// The drift screen as online play opens it, in place of the single-player one of a harbour ride: a fresh screen
/// that keeps the time scale, its session started on a timer of `seconds` as the ride connects.
Gameplay::Sessions::RodeZuzovRideModeSceneBehaviour* StartOnlineDriftScreen(RideGame& g, float seconds) {
  if (!g.LaunchDrift("harbour")) return nullptr;
  auto* first = engine::FindObjectOfType<Gameplay::Sessions::RodeZuzovRideModeSceneBehaviour>();
  Gameplay::RideModes::DriftRideModeLaunchingData data = first->RideModeLaunchingData();
  engine::Destroy(first->gameObject());
  g.Seconds(0.1);
  engine::GameObject& screen = engine::Templates::Instantiate(UIShared::UIResources::Instance().rodeZuzovGameplayUI);
  auto* ride = screen.GetComponentInChildren<Gameplay::Sessions::RodeZuzovRideModeSceneBehaviour>(true);
  if (!ride) return nullptr;
  ride->changeTimeScale = false;
  ride->purposeIncreaseMaxMultiplierForAd = false;
  ride->Initialize(data);
  ride->StartSessionWithTimer(seconds);
  return ride;
}

/// Its clock counts down on screen and ends the ride by itself.
TEST_F(RideScreens, ATimedSessionOnAFreshDriftScreenCountsDownAndEndsByItself) {
  RideGame& g = Start();
  ASSERT_NE(StartOnlineDriftScreen(g, 5), nullptr);
  EXPECT_TRUE(Shown("0:05"));
  EXPECT_TRUE(g.RunUntil([] { return Shown("0:03"); }, 2.5)) << "the clock counts down";
  EXPECT_TRUE(g.RunUntil([] { return Shown("EARNED CR."); }, 4)) << "and ends the ride";
}

/// An online session is not held by its player's pause: the clock goes on behind the pause panel and reads on
/// resume what it would have read without the pause. A finish from the pause panel puts it away until a restart.
TEST_F(RideScreens, PausingATimedSessionOnTheDriftScreenDoesNotHoldItsClock) {
  RideGame& g = Start();
  auto* ride = StartOnlineDriftScreen(g, 20);
  ASSERT_NE(ride, nullptr);
  const Timers::SimpleTimer_UI& clock = *ride->simpleTimerUI;
  g.Seconds(1.5);
  ASSERT_EQ(clock.TimeLeft(), 19);
  g.MaybeShoot("online-drift");

  Ok("tap pause");
  ASSERT_TRUE(Shown("PAUSED"));
  EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1) << "online play keeps the time scale";
  g.Seconds(3);
  EXPECT_EQ(clock.TimeLeft(), 16) << "the clock runs on under the pause";
  EXPECT_TRUE(Shown("0:16")) << "and shows it";
  g.MaybeShoot("online-drift-paused");
  Ok("tap resume");
  EXPECT_FALSE(Shown("PAUSED"));
  EXPECT_EQ(clock.TimeLeft(), 16);
  g.Seconds(1);
  EXPECT_EQ(clock.TimeLeft(), 15) << "20 s less the 5.5 s played, pause and all";
  EXPECT_TRUE(Shown("0:15"));

  Ok("tap pause");
  Ok("tap finish");
  ASSERT_TRUE(Shown("EARNED CR."));
  g.Seconds(2);
  EXPECT_EQ(clock.TimeLeft(), 15) << "a finished ride's clock does not run out over its results";
  EXPECT_FALSE(Shown("0:15"));
  Ok("tap restart");
  EXPECT_TRUE(Shown("0:15")) << "a restart brings the clock back";
  g.Seconds(1.2);
  EXPECT_EQ(clock.TimeLeft(), 14) << "and it goes on";
}

/// Every steering type and pedal type the settings offer shows its own controls, and the desktop's keys work them.
TEST_F(RideScreens, EverySteeringAndPedalTypeShowsItsControlsAndTheKeysDriveThem) {
  using Settings::GameSettings;
  using Settings::InputTypeKind;
  RideGame& g = Start();
  ASSERT_TRUE(g.LaunchDrift("harbour"));
  engine::UiSystem& ui = engine::UiSystem::Get();
  auto visible = [&](const char* name) {
    engine::GameObject* go = ui.FindControl(name);
    return go && ui.IsVisible(*go);
  };
  const VehicleInputs& inputs = RideGame::Car()->inputs;

  struct Steering {
    InputTypeKind kind;
    const char* control;  // what shows for it
    bool keysSteer;
  };
  for (const Steering& s :
       {Steering{InputTypeKind::Gyro, "tilt-hint", true}, Steering{InputTypeKind::TouchButtons, "steer-left", true},
        Steering{InputTypeKind::Joystick, "joystick", true},
        Steering{InputTypeKind::SteeringWheel, "steering-wheel", false}}) {
    SCOPED_TRACE(s.control);
    GameSettings::SetInputType(Settings::InputTypeIDBase::Make(s.kind));
    g.Seconds(0.1);
    for (const char* other : {"tilt-hint", "steer-left", "joystick", "steering-wheel"}) {
      EXPECT_EQ(visible(other), other == std::string(s.control)) << other;
    }
    Ok("key down D");
    g.Seconds(0.6);
    if (s.keysSteer) {
      EXPECT_GT(inputs.SteerInput(), 0.2F) << "D steers right";
    }
    Ok("key up D");
    g.Seconds(0.6);
  }

  // The analog pedals take the pedal buttons' places; a key floors them.
  GameSettings::SetUseSensitiveUIThrottlePedal(true);
  GameSettings::SetUseSensitiveUIBrakePedal(true);
  g.Seconds(0.1);
  EXPECT_FALSE(visible("throttle"));
  EXPECT_TRUE(visible("throttle-pedal"));
  EXPECT_TRUE(visible("brake-pedal"));
  Ok("key down W");
  g.Seconds(0.2);
  EXPECT_GT(inputs.ThrottleInput(), 0.95F);
  Ok("key up W");
  g.Seconds(0.1);
  EXPECT_EQ(inputs.ThrottleInput(), 0) << "let go, the pedal springs back";

  // A manual gearbox brings the gear buttons, and E shifts up.
  EXPECT_FALSE(visible("gear-up"));
  GameSettings::SetUseAutomaticGearbox(false);
  g.Seconds(0.1);
  EXPECT_TRUE(visible("gear-up"));
  const int gear = RideGame::Car()->currentGear;
  Ok("key down E");
  Ok("key up E");
  g.Seconds(0.5);
  EXPECT_EQ(RideGame::Car()->currentGear, gear + 1);

  // With gamepad support on and a gamepad in, the touch controls go and a note says what drives.
  GameSettings::SetGamepadSupport(true);
  g.Seconds(0.1);
  EXPECT_TRUE(visible("throttle-pedal")) << "no gamepad is connected yet";
  ASSERT_GE(g.game->host().AttachVirtualGamepad(), 0);
  g.Seconds(0.1);
  EXPECT_FALSE(visible("throttle-pedal"));
  EXPECT_TRUE(Shown("GAMEPAD DRIVES"));
}

// A gamepad plugged in mid-ride takes the car over from the touch controls, which go; unplugged, they come back and
// drive the same ride on.
TEST_F(RideScreens, AGamepadPluggedInMidRideDrivesAndUnpluggedHandsBackToTheTouchControls) {
  using Settings::GameSettings;
  RideGame& g = Start();
  GameSettings::SetGamepadSupport(true);
  ASSERT_TRUE(g.LaunchDrift("harbour"));
  engine::UiSystem& ui = engine::UiSystem::Get();
  auto visible = [&](const char* name) {
    engine::GameObject* go = ui.FindControl(name);
    return go && ui.IsVisible(*go);
  };
  const VehiclePhysics& car = *RideGame::Car();
  EXPECT_TRUE(visible("throttle")) << "no gamepad yet: the touch controls drive";
  EXPECT_FALSE(Shown("GAMEPAD DRIVES"));

  engine::Host& host = g.game->host();
  const int pad = host.AttachVirtualGamepad();
  ASSERT_GE(pad, 0);
  g.Seconds(0.2);
  EXPECT_FALSE(visible("throttle"));
  EXPECT_TRUE(Shown("GAMEPAD DRIVES"));
  ASSERT_TRUE(host.SetVirtualGamepadControl(pad, "righttrigger", 1));
  ASSERT_TRUE(host.SetVirtualGamepadControl(pad, "leftx", 1));
  g.Seconds(1.5);
  EXPECT_NEAR(car.inputs.ThrottleInput(), 1, 0.01F);
  EXPECT_EQ(car.inputs.SteerInput(), 1);
  EXPECT_GT(car.speed, 5) << "the trigger drives the car";
  EXPECT_GT(car.rigid->angularVelocity().y, 0.1F) << "the stick turns it right";

  ASSERT_TRUE(host.DetachVirtualGamepad(pad));
  g.Seconds(0.2);
  EXPECT_TRUE(visible("throttle")) << "unplugged, the touch controls come back";
  EXPECT_FALSE(Shown("GAMEPAD DRIVES"));
  EXPECT_EQ(car.inputs.ThrottleInput(), 0) << "the pad's trigger lets go as it leaves";
  Ok("key down W");
  Ok("key down A");
  g.Seconds(1);
  EXPECT_EQ(car.inputs.ThrottleInput(), 1) << "the throttle button drives the ride on";
  EXPECT_LT(car.inputs.SteerInput(), -0.2F) << "and the steering answers the touch controls alone";
  Ok("key up W");
  Ok("key up A");
  EXPECT_EQ(g.Scene(), "Harbour");
  Ok("tap pause");
  EXPECT_TRUE(g.RunUntil([] { return Shown("PAUSED"); }, 2));
}

}  // namespace

// Pictures of every ride screen for a look by eye: run with ZARVO_RIDE_SHOTS set to a folder (and optionally
// ZARVO_RIDE_SHOTS_SIZE, such as 2340x1080); skipped otherwise.
TEST(RideScreenPictures, EveryScreen) {
  const char* folder = std::getenv("ZARVO_RIDE_SHOTS");
  if (!folder || !*folder) GTEST_SKIP() << "no picture folder given";
  const char* size = std::getenv("ZARVO_RIDE_SHOTS_SIZE");
  const std::string suffix = size && *size ? std::string("-") + size : "";
  testing_support::TempDir dir;
  RideGame g(dir.path(), size && *size ? size : "1280x720");
  g.MaybeShoot("garage" + suffix);
  ASSERT_TRUE(g.LaunchDrift("harbour"));
  using Settings::GameSettings;
  GameSettings::SetInputType(Settings::InputTypeIDBase::Make(Settings::InputTypeKind::TouchButtons));
  GameSettings::SetUseAutomaticGearbox(false);
  g.Seconds(0.2);
  g.MaybeShoot("controls-touch-manual" + suffix);
  GameSettings::SetInputType(Settings::InputTypeIDBase::Make(Settings::InputTypeKind::Joystick));
  GameSettings::SetUseSensitiveUIThrottlePedal(true);
  GameSettings::SetUseSensitiveUIBrakePedal(true);
  g.Seconds(0.2);
  g.MaybeShoot("controls-joystick-analog" + suffix);
  GameSettings::SetInputType(Settings::InputTypeIDBase::Make(Settings::InputTypeKind::SteeringWheel));
  g.Seconds(0.2);
  g.MaybeShoot("controls-wheel" + suffix);
  engine::FindObjectOfType<InRideUI::IncreaseMultiplierForAd>()->offerPanel->SetActive(true);
  g.Seconds(0.5);
  g.MaybeShoot("offer" + suffix);
  engine::FindObjectOfType<InRideUI::IncreaseMultiplierForAd>()->OnOfferSkipped();
  GameSettings::SetInputType(Settings::InputTypeIDBase::Make(Settings::InputTypeKind::Gyro));
  GameSettings::SetUseSensitiveUIThrottlePedal(false);
  GameSettings::SetUseSensitiveUIBrakePedal(false);
  GameSettings::SetUseAutomaticGearbox(true);
  g.Do("key down W");
  g.Do("key down D");
  g.Seconds(2.5);
  g.Do("key down Space");
  g.Seconds(0.6);
  g.Do("key up Space");
  g.Seconds(4);
  g.MaybeShoot("drift" + suffix);
  g.Do("key up W");
  g.Do("key up D");
  g.Seconds(4);
  g.Do("tap pause");
  g.Seconds(0.5);
  g.MaybeShoot("drift-pause" + suffix);
  g.Do("tap finish");
  g.Seconds(0.5);
  g.MaybeShoot("drift-results" + suffix);
  g.Do("tap to-garage");
  g.RunUntil([&] { return g.Scene() == "Garage"; }, 30);
  g.Seconds(2);
  ASSERT_TRUE(g.LaunchRacing("mountain-pass"));
  g.Do("key down W");
  g.Seconds(6);
  g.MaybeShoot("racing" + suffix);
  g.Do("key up W");
  g.Do("tap pause");
  g.Do("tap to-garage");
  g.RunUntil([&] { return g.Scene() == "Garage"; }, 30);
  g.Seconds(2);
  ASSERT_TRUE(g.LaunchTestDrive());
  g.Do("tap behaviour-drift");
  g.Do("key down W");
  g.Seconds(3);
  g.MaybeShoot("test-drive" + suffix);
}
