/*
 * Checks the settings screen against the real settings model: opening shows stored values, moving
 * a control applies its value at once, and only the save button carries it over to the next start.
 * The fixture owns one application at a time and a folder that outlives it, so calling Start()
 * again acts as a restart on the same stored data. Controls are found by object name below the
 * built screen, which Open() must have created first. Values set on GameSettings before Open()
 * play the part of what was stored.
 */
#include "ui/settings/settings_screen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app_services/settings/game_settings.h"
#include "app_services/settings/game_settings_initialization_stage.h"
#include "engine/audio/audio_listener.h"
#include "engine/host/frame_limiter.h"
#include "engine/render/quality_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/selector.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/toggle.h"
#include "engine/ui/widget_kit.h"
#include "support/test_app.h"
#include "ui/settings/game_settings_ui.h"

namespace {

using Settings::GameSettings;
using UserInterfaceInteraction::SettingsScreen::GameSettingsUI;

// Searches depth first, a parent before its children, and returns the first match or null. It does
// not look at the active state, so controls on pages that are not showing are found as well.
engine::GameObject* FindNamed(engine::GameObject& root, const std::string& name) {
  if (root.name() == name) return &root;
  for (engine::Transform* child : root.transform().children()) {
    if (engine::GameObject* found = FindNamed(child->gameObject(), name)) return found;
  }
  return nullptr;
}

class SettingsScreenTest : public ::testing::Test {
 protected:
  void SetUp() override { Start(); }
  // The old application is destroyed before the new one is made; assignment alone would construct
  // the second while the first still lived. `screen` pointed into the old one, so it is cleared,
  // while `dir` stays and keeps what was saved.
  void Start() {
    screen = nullptr;
    app.reset();
    app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()));
  }
  /// The screen, opened on the page that holds `control`.
  engine::GameObject& Open() {
    engine::Canvas& canvas = engine::WidgetKit::MakeCanvas("UI");
    screen = &UserInterfaceInteraction::SettingsScreen::BuildSettingsScreen(canvas.transform());
    app->RunFrame(1.0 / 60);
    return *screen;
  }
  void ShowPage(const std::string& tab) { Control<engine::Button>(tab).onClick.Raise(); }
  template <class T>
  T& Control(const std::string& name) {
    engine::GameObject* go = FindNamed(*screen, name);
    EXPECT_NE(go, nullptr) << name;
    T* c = go ? go->GetComponent<T>() : nullptr;
    EXPECT_NE(c, nullptr) << name;
    return *c;
  }
  /// Closes and opens again: every control reads the model afresh.
  void Reopen() {
    screen->SetActive(false);
    screen->SetActive(true);
  }

  // Declared before `app`, so the folder is still there while the application shuts down.
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  engine::GameObject* screen = nullptr;
};

TEST_F(SettingsScreenTest, StoredResolutionShowsTheNearestLowerItemWithinTheRange) {
  struct Case {
    int percent;
    int index;
  };
  // The items run from 50 to 100 percent in steps of ten. 75 falls back to 70 at index 2, 40 is
  // lifted to the first item, and 120 is held at the last.
  for (const Case& c : {Case{75, 2}, Case{40, 0}, Case{120, 5}, Case{100, 5}, Case{50, 0}}) {
    EXPECT_EQ(GameSettingsUI::ResolutionIndexFor(c.percent), c.index) << c.percent;
  }
  GameSettings::SetScreenResolutionPercentage(75);
  Open();
  EXPECT_EQ(Control<engine::Selector>("resolution").index(), 2);
  EXPECT_EQ(GameSettings::GetPercentOfResolution(), 75) << "showing a value does not store it";
  Control<engine::Selector>("resolution").SetIndex(4);
  EXPECT_EQ(GameSettings::GetPercentOfResolution(), 90);
  EXPECT_FLOAT_EQ(engine::QualitySettings::resolutionScalingFactor(), 0.9F);
}

TEST_F(SettingsScreenTest, AFrameRateNoItemOffersIsResetToSixtyWhenTheScreenOpens) {
  // No item offers 45. Unlike the resolution, which is only shown as the nearest item, this value
  // is replaced in the model: 60 is the item at index 3.
  GameSettings::SetFrameRate(45);
  Open();
  EXPECT_EQ(Control<engine::Selector>("frame-rate").index(), 3);
  EXPECT_EQ(GameSettings::GetFrameRate(), 60);
  EXPECT_EQ(engine::FrameRate::target(), 60);
  Control<engine::Selector>("frame-rate").SetIndex(0);
  EXPECT_EQ(GameSettings::GetFrameRate(), 30);
  EXPECT_EQ(engine::FrameRate::target(), 30);
  EXPECT_EQ(engine::QualitySettings::vSyncCount(), 0);
}

TEST_F(SettingsScreenTest, SensitivitySlidersShowWholePositionsAndStoreQuarterSteps) {
  GameSettings::SetGyroSteeringSensitivity(1.6F);
  Open();
  ShowPage("settings-tab-steering");
  auto& tilt = Control<engine::Slider>("sensitivity-tilt");
  // A position p stands for (p + 3) / 4, so 3 is 1.5, 5 is 2.0 and 9 is 3.0.
  EXPECT_FLOAT_EQ(tilt.value(), 3) << "1.6 x 4 - 3 = 3.4, cut to 3";
  EXPECT_FLOAT_EQ(GameSettings::GetGyroSteeringSensitivity(), 1.6F);
  EXPECT_FLOAT_EQ(Control<engine::Slider>("sensitivity-touch").value(), 3) << "default 1.5";
  EXPECT_FLOAT_EQ(Control<engine::Slider>("sensitivity-joystick").value(), 5) << "default 2.0";
  // The slider already stands at 3 while the model holds 1.6. Going to 4 first makes the return to
  // 3 a real change, which then stores 1.5.
  tilt.SetValue(4);
  tilt.SetValue(3);
  EXPECT_FLOAT_EQ(GameSettings::GetGyroSteeringSensitivity(), 1.5F);
  tilt.SetValue(9);
  EXPECT_FLOAT_EQ(GameSettings::GetGyroSteeringSensitivity(), 3.0F);
}

TEST_F(SettingsScreenTest, TheSwitchShowsTiltForEveryKindButTheButtons) {
  GameSettings::SetInputType(std::make_shared<Settings::JoystickInputTypeID>());
  Open();
  ShowPage("settings-tab-steering");
  auto& selector = Control<engine::Selector>("input-type");
  // Reads whether the image on the button's first child is enabled, so that child has to remain
  // the highlight.
  const auto lit = [&](const char* button) {
    return FindNamed(*screen, button)
        ->transform()
        .children()
        .front()
        ->gameObject()
        .GetComponent<engine::Image>()
        ->enabled();
  };
  // The selector has an item for each kind: 0 touch buttons, 1 tilt, 2 joystick, 3 steering wheel.
  // The switch has just two buttons, so joystick and wheel both light tilt.
  EXPECT_EQ(selector.index(), 2);
  EXPECT_FALSE(lit("input-touch"));
  EXPECT_TRUE(lit("input-tilt"));

  Control<engine::Button>("input-touch").onClick.Raise();
  EXPECT_EQ(GameSettings::GetInputTypeID()->Kind(), Settings::InputTypeKind::TouchButtons);
  EXPECT_TRUE(lit("input-touch"));
  EXPECT_FALSE(lit("input-tilt"));
  EXPECT_EQ(selector.index(), 0) << "the selector on the same page follows the switch";
  Control<engine::Button>("input-tilt").onClick.Raise();
  EXPECT_EQ(selector.index(), 1);
  selector.SetIndex(selector.index() + 1);
  EXPECT_EQ(GameSettings::GetInputTypeID()->Kind(), Settings::InputTypeKind::Joystick)
      << "the selector steps on from the kind the switch chose";
  selector.SetIndex(3);
  EXPECT_EQ(GameSettings::GetInputTypeID()->Kind(), Settings::InputTypeKind::SteeringWheel);
  EXPECT_TRUE(lit("input-tilt")) << "the switch follows every change of the kind";
  Reopen();
  EXPECT_EQ(selector.index(), 3);
}

TEST_F(SettingsScreenTest, GamepadButtonFlipsSupportAndItsLook) {
  int raised = 0;
  // Declared after `raised`, so it is destroyed first and the handler never outlives the counter
  // it refers to.
  engine::Lifetime listener;
  GameSettings::OnGamepadSupportChanged().Add(listener, [&](bool) { ++raised; });
  Open();
  ShowPage("settings-tab-driving");
  auto& button = Control<engine::Button>("gamepad-support");
  engine::Text* state = button.GetComponentInChildren<engine::Text>(true);
  EXPECT_EQ(state->text(), "OFF");
  button.onClick.Raise();
  EXPECT_TRUE(GameSettings::GetGamepadSupport());
  EXPECT_EQ(state->text(), "ON");
  button.onClick.Raise();
  EXPECT_FALSE(GameSettings::GetGamepadSupport());
  EXPECT_EQ(state->text(), "OFF");
  // Two presses, two events: each flip is announced exactly once.
  EXPECT_EQ(raised, 2);
}

TEST_F(SettingsScreenTest, ChangesApplyAtOnceAndOnlyTheSaveButtonKeepsThemForTheNextStart) {
  Open();
  Control<engine::Selector>("gearbox").SetIndex(1);
  Control<engine::Slider>("volume").SetValue(0.4F);
  EXPECT_FALSE(GameSettings::GetUseAutomaticGearbox());
  EXPECT_FLOAT_EQ(engine::AudioListener::volume(), 0.4F) << "heard at once";
  ShowPage("settings-tab-driving");
  Control<engine::Toggle>("sensitive-brake").SetIsOn(true);
  EXPECT_TRUE(GameSettings::GetUseSensitiveBrake());

  // Not saved: the next start has the defaults.
  Start();
  {
    // This stage brings the stored settings into a new start. It is given 1.2 seconds of running
    // time before the values are read.
    auto& stage = engine::CreateGameObject("Stage").AddComponent<Settings::GameSettingsInitializationStage>();
    stage.Initialize();
    testing_support::RunSeconds(*app, 1.2);
  }
  EXPECT_TRUE(GameSettings::GetUseAutomaticGearbox());
  EXPECT_FLOAT_EQ(GameSettings::GetMainVolumeValue(), 1.0F);

  Open();
  // The same changes are made again, since the restart dropped them; this time the save button
  // follows.
  Control<engine::Selector>("gearbox").SetIndex(1);
  Control<engine::Slider>("volume").SetValue(0.4F);
  ShowPage("settings-tab-driving");
  Control<engine::Toggle>("sensitive-brake").SetIsOn(true);
  Control<engine::Button>("save").onClick.Raise();
  EXPECT_EQ(FindNamed(*screen, "save-status")->GetComponent<engine::Text>()->text(), "SAVED FOR THE NEXT START");

  Start();
  {
    auto& stage = engine::CreateGameObject("Stage").AddComponent<Settings::GameSettingsInitializationStage>();
    stage.Initialize();
    testing_support::RunSeconds(*app, 1.2);
  }
  EXPECT_FALSE(GameSettings::GetUseAutomaticGearbox());
  EXPECT_FLOAT_EQ(GameSettings::GetMainVolumeValue(), 0.4F);
  EXPECT_TRUE(GameSettings::GetUseSensitiveBrake());
  Open();
  EXPECT_EQ(Control<engine::Selector>("gearbox").index(), 1);
  // The saved message belongs to the press of the button, so a newly built screen starts with an
  // empty status.
  EXPECT_EQ(FindNamed(*screen, "save-status")->GetComponent<engine::Text>()->text(), "");
}

TEST_F(SettingsScreenTest, ATabChosenByAPressStaysLitOnceThePressFades) {
  Open();
  auto& tab = Control<engine::Button>("settings-tab-steering");
  // Plays a full press: ten frames held, then release and click. The thirty frames after it let
  // the button's press colour fade out, so a fade that returned to the colour from before the
  // choice would be caught.
  tab.OnPointerDown({});
  testing_support::RunFrames(*app, 10);
  tab.OnPointerUp({});
  tab.OnPointerClick({});
  testing_support::RunFrames(*app, 30);
  EXPECT_EQ(tab.GetComponent<engine::Image>()->color, engine::Theme::Get().accent);
  EXPECT_EQ(Control<engine::Button>("settings-tab-graphics").GetComponent<engine::Image>()->color,
            engine::Theme::Get().surface);
}

}  // namespace
