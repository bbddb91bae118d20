/*
 * Draws two complete screens built from the widget kit, a garage menu and a ride display, over the
 * harness's scene, then checks pixels, texts, draw calls and control rectangles. BuildGarage and
 * BuildRide only add widgets under the root they are given. The tests make the canvas, run frames
 * so it is laid out and drawn, and then capture or query it. One test shows both screens in turn
 * within a single harness; the other builds the garage again in a new harness for each window
 * shape. Both skip when the harness cannot be constructed.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/ui/layout_groups.h"
#include "engine/ui/theme.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/widget_kit.h"
#include "render_harness.h"
#include "support/test_app.h"

namespace {

using engine::HorizontalAlign;
using engine::RectTransform;
using engine::Vector2;
namespace kit = engine::WidgetKit;

// The component's object must have a RectTransform, as the pointer is used unchecked. Offsets
// count from the anchor with y growing downwards, so {1, 1} with {-40, -36} lies inward from the
// bottom right corner. The returned reference lets a caller go on to set sizeDelta or pivot.
RectTransform& At(engine::Component& c, Vector2 anchor, Vector2 position) {
  auto* rt = c.GetComponent<RectTransform>();
  rt->SetAnchor(anchor);
  rt->anchoredPosition = position;
  return *rt;
}

/// A garage-like screen with every widget: top bar, the car's figures, a settings card, a list and the big buttons.
void BuildGarage(engine::Transform& root) {
  const engine::Theme& theme = engine::Theme::Get();
  // Top bar: back, title, balance, settings.
  At(kit::MakeIconButton(root, "back", "arrow-left"), {0, 0}, {40, 36});
  auto& title = kit::MakeLabel(root, "title", "Garage", theme.fontTitle, true);
  At(title, {0, 0}, {176, 44}).sizeDelta = {400, 88};
  auto& balance = kit::MakePanel(root, "balance", {340, 96});
  At(balance, {1, 0}, {-176, 36});
  auto& cash = kit::MakeIcon(balance.transform(), "cash-icon", "cash", 44);
  cash.color = theme.accent;
  At(cash, {0, 0.5F}, {26, 0});
  auto& credits =
      kit::MakeLabel(balance.transform(), "credits", "12,450", theme.fontBody, true, HorizontalAlign::Right);
  At(credits, {1, 0.5F}, {-26, 0}).sizeDelta = {240, 60};
  At(kit::MakeIconButton(root, "settings", "settings"), {1, 0}, {-40, 36});

  // Left: the car's name and figures.
  auto& card = kit::MakePanel(root, "car-card", {520, 0});
  // The panel is created with height 0 and gets its height from the column's fitContent below.
  // With the pivot at the top left, that corner stays at the given position while the card grows
  // downwards.
  At(card, {0, 0}, {40, 170}).pivot = {0, 0};
  auto& column = card.gameObject().AddComponent<engine::VerticalLayout>();
  column.fitContent = true;
  column.padding = {32, 32, 24, 32};
  column.spacing = 14;
  // The column sets the width of its rows, which is why the labels and bars below are given a
  // width of 0.
  column.controlChildCrossSize = true;
  kit::MakeLabel(card.transform(), "car-name", "Vanta <color=#FF4A1C>GT</color>", theme.fontHero, true)
      .rectTransform()
      .sizeDelta = {0, 96};
  auto& sub = kit::MakeLabel(card.transform(), "car-class", "Street  ·  420 hp  ·  RWD", theme.fontSmall);
  sub.rectTransform().sizeDelta = {0, 44};
  sub.color = theme.textDim;
  const char* figures[] = {"Speed", "Acceleration", "Handling"};
  const float values[] = {0.72F, 0.58F, 0.84F};
  for (int i = 0; i < 3; ++i) {
    auto& name = kit::MakeLabel(card.transform(), figures[i], figures[i], theme.fontSmall);
    name.rectTransform().sizeDelta = {0, 36};
    name.color = theme.textDim;
    // The suffix keeps the bar's name apart from its label's: "Speed" is the label and "Speed-bar"
    // the bar.
    auto& bar = kit::MakeProgressBar(card.transform(), std::string(figures[i]) + "-bar", {0, 14});
    bar.SetValue(values[i]);
  }

  // Right: a settings card with a switch, a toggle, a slider, a selector and a text field.
  auto& settings = kit::MakePanel(root, "settings-card", {620, 640});
  At(settings, {1, 0}, {-40, 170});
  settings.GetComponent<RectTransform>()->pivot = {1, 0};
  auto& list = settings.gameObject().AddComponent<engine::VerticalLayout>();
  list.fitContent = true;
  list.padding = {32, 32, 24, 32};
  list.spacing = 12;
  list.controlChildCrossSize = true;
  kit::MakeSwitch(settings.transform(), "sound", "Sound").SetIsOn(true);
  kit::MakeToggle(settings.transform(), "vibration", "Vibration").SetIsOn(true);
  auto& slider = kit::MakeSlider(settings.transform(), "sensitivity", "Steering sensitivity", 0, 100, true);
  slider.SetValue(65);
  auto& camera = kit::MakeSelector(settings.transform(), "camera", {"Chase", "Hood", "Bumper"});
  camera.SetIndex(0);
  kit::MakeInputField(settings.transform(), "nickname", "Nickname", 16).SetText("NightRider");

  // Left, under the figures: a scrolling list of cars.
  auto& shelf = kit::MakePanel(root, "cars-panel", {520, 236});
  // The pivot at the bottom left holds the panel's lower edge 190 above the bottom of the canvas,
  // leaving a strip for the section tabs, which are 124 tall.
  At(shelf, {0, 1}, {40, -190}).pivot = {0, 1};
  auto& scroll = kit::MakeScrollView(shelf.transform(), "cars", {0, 0}, 12);
  // Stretching makes the view follow the panel, inset by 20, so the {0, 0} size passed at creation
  // does not matter.
  scroll.GetComponent<RectTransform>()->Stretch(20);
  // Five rows of 96 need at least 480 in height, more than the panel's 236, so some rows start
  // outside the view. The aspect ratio test allows for this in its coverage check.
  const char* cars[] = {"Pico 86", "Wedge R", "Saloon S", "Brute V8", "Vanta GT"};
  for (const char* car : cars) {
    kit::MakeButton(scroll.content->transform(), car, car, "car", false, {0, 96});
  }

  // Bottom: the garage's sections; bottom right: ONLINE and a large PLAY.
  auto& tabs = kit::MakeElement(root, "tabs", {0, 124});
  tabs.SetAnchor({0, 1});
  tabs.anchoredPosition = {40, -36};
  auto& row = tabs.gameObject().AddComponent<engine::HorizontalLayout>();
  row.spacing = 12;
  row.fitContent = true;
  const std::pair<const char*, const char*> sections[] = {{"Cars", "car"},           {"Upgrades", "wrench"},
                                                          {"Tuning", "tune"},        {"Wheels", "steering"},
                                                          {"Paint", "format-paint"}, {"Photo", "camera"}};
  for (const auto& [label, icon] : sections) kit::MakeTabButton(tabs.transform(), label, label, icon, {140, 124});
  At(kit::MakeButton(root, "online", "Online", "earth", false, {250, 124}), {1, 1}, {-410, -36});
  At(kit::MakeButton(root, "play", "Play", "play", true, {350, 124}), {1, 1}, {-40, -36});
}

/// The ride screen: pause and camera top left, combo top centre, steering bottom left, pedals bottom right,
/// dashboard bottom centre.
void BuildRide(engine::Transform& root) {
  const engine::Theme& theme = engine::Theme::Get();
  auto& pause = kit::MakeIconButton(root, "pause", "pause");
  At(pause, {0, 0}, {40, 36});
  kit::BindKeys(pause.gameObject(), {"Escape"});
  auto& cam = kit::MakeIconButton(root, "camera-view", "camera");
  At(cam, {0, 0}, {168, 36});
  kit::BindKeys(cam.gameObject(), {"C"});
  auto& combo =
      kit::MakeLabel(root, "combo", "<color=#FF4A1C>x4</color> 12,840", theme.fontHero, true, HorizontalAlign::Center);
  At(combo, {0.5F, 0}, {0, 40}).sizeDelta = {700, 110};
  auto& total = kit::MakeLabel(root, "total", "Total 84,210", theme.fontBody, true, HorizontalAlign::Right);
  At(total, {1, 0}, {-40, 44}).sizeDelta = {500, 56};
  At(kit::MakeSteeringWheel(root, "wheel", 340), {0, 1}, {60, -50});
  auto& stick = kit::MakeJoystick(root, "stick", 260);
  At(stick, {0, 1}, {440, -80});
  auto& brake = kit::MakeHoldButton(root, "brake", "arrow-down-bold", {170, 220}, {"Down", "S"});
  // The offset of 250 clears the throttle, which takes up 40 + 190 = 230 from the right edge.
  At(brake, {1, 1}, {-250, -50});
  auto& gas = kit::MakeHoldButton(root, "throttle", "arrow-up-bold", {190, 300}, {"Up", "W"});
  At(gas, {1, 1}, {-40, -50});
  auto& handbrake = kit::MakeHoldButton(root, "handbrake", "parking", {170, 120}, {"Space"});
  At(handbrake, {1, 1}, {-250, -300});
  auto& dash = kit::MakePanel(root, "dashboard", {420, 150});
  At(dash, {0.5F, 1}, {0, -40});
  // The leading zero has its own translucent colour, so a two-digit speed fills three places, with
  // the padding digit faint.
  auto& speed = kit::MakeLabel(dash.transform(), "speed", "<color=#d9d9d944>0</color>87 km/h", theme.fontTitle, true,
                               HorizontalAlign::Center);
  At(speed, {0.5F, 0}, {0, 14}).sizeDelta = {380, 70};
  auto& rpm = kit::MakeProgressBar(dash.transform(), "rpm", {360, 16});
  rpm.SetValue(0.68F);
  At(rpm, {0.5F, 1}, {0, -30});
}

class ScreenshotTest : public ::testing::Test {
 protected:
  // The folder named by the variable is not created here. File names are fixed, so each run writes
  // to the same paths in it.
  std::filesystem::path OutputPath(const std::string& name) {
    // Set ZARVO_KEEP_RENDERS to keep the pictures; by default they go to the test's own folder.
    if (const char* keep = std::getenv("ZARVO_KEEP_RENDERS")) return std::filesystem::path(keep) / name;
    return dir.path() / name;
  }
  // Also serves as the application's data folder. As a fixture member it outlives the harness,
  // which is local to the test body.
  testing_support::TempDir dir;
};

TEST_F(ScreenshotTest, GarageAndRideScreensDrawEveryWidget) {
  constexpr int kWidth = 1600, kHeight = 900;
  std::unique_ptr<ui_testing::RenderHarness> harness;
  // Any std::exception from the constructor skips the test, and what() in the message gives the
  // actual reason. GTEST_SKIP returns from the test, so harness is never null below.
  try {
    harness = std::make_unique<ui_testing::RenderHarness>(dir.path(), kWidth, kHeight);
  } catch (const std::exception& e) {
    GTEST_SKIP() << "no GL context: " << e.what();
  }
  harness->BuildBackdrop();
  engine::Canvas& garage = kit::MakeCanvas("Garage");
  BuildGarage(garage.transform());
  // Widgets are laid out and drawn while frames run, so the capture and the rectangles read below
  // depend on this call.
  harness->Frames(20);

  const std::filesystem::path garagePng = OutputPath("ui_garage.png");
  ASSERT_TRUE(harness->Capture(garagePng));
  // A coarse check that something was drawn: a flat, empty picture compresses to a small PNG.
  EXPECT_GT(std::filesystem::file_size(garagePng), 10000U);
  const ui_testing::Pixels pixels = harness->Read();
  ASSERT_EQ(pixels.width, kWidth);
  engine::UiSystem& ui = engine::UiSystem::Get();
  // The PLAY button is filled with the hot accent; the panels are darker than the bright car behind the middle.
  const engine::Rect play = ui.FindControl("play")->GetComponent<RectTransform>()->screenRect();
  const engine::Color playColor =
      pixels.Mean(int(play.x + 10), int(play.y + 10), int(play.x + 40), int(play.y + play.height - 10));
  EXPECT_GT(playColor.r, 0.6F);
  EXPECT_LT(playColor.b, 0.3F);
  const engine::Rect card = ui.FindControl("car-card")->GetComponent<RectTransform>()->screenRect();
  // Only the green channel is compared, over a 30 by 20 pixel patch that ends 10 pixels inside the
  // card's lower right corner.
  EXPECT_LT(pixels
                .Mean(int(card.x + card.width - 40), int(card.y + card.height - 30), int(card.x + card.width - 10),
                      int(card.y + card.height - 10))
                .g,
            0.2F);
  // The whole screen is a few draw calls.
  EXPECT_LE(harness->lastUiDrawCalls(), 3);
  // Every text on screen is there to read.
  const auto texts = ui.VisibleTexts();
  // VisibleTexts returns text as shown, in capitals and without colour tags: "Vanta
  // <color=#FF4A1C>GT</color>" reads as "VANTA GT".
  EXPECT_NE(std::find(texts.begin(), texts.end(), "VANTA GT"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "12,450"), texts.end());

  // The garage is switched off, not destroyed, so that the ride screen is drawn without it over
  // the same backdrop.
  garage.gameObject().SetActive(false);
  engine::Canvas& ride = kit::MakeCanvas("Ride");
  BuildRide(ride.transform());
  harness->Frames(20);
  const std::filesystem::path ridePng = OutputPath("ui_ride.png");
  ASSERT_TRUE(harness->Capture(ridePng));
  EXPECT_GT(std::filesystem::file_size(ridePng), 10000U);
}

TEST_F(ScreenshotTest, GarageHoldsFrom4By3To21By9) {
  struct Case {
    const char* file;
    int width, height;
  };
  for (const Case& c : {Case{"ui_garage_4x3.png", 1200, 900}, Case{"ui_garage_21x9.png", 2100, 900}}) {
    SCOPED_TRACE(c.file);
    // Declared inside the loop, so one harness and its application are gone before the next case
    // builds its own.
    std::unique_ptr<ui_testing::RenderHarness> harness;
    try {
      harness = std::make_unique<ui_testing::RenderHarness>(dir.path(), c.width, c.height);
    } catch (const std::exception& e) {
      GTEST_SKIP() << "no GL context: " << e.what();
    }
    harness->BuildBackdrop();
    BuildGarage(kit::MakeCanvas("Garage").transform());
    harness->Frames(3);
    ASSERT_TRUE(harness->Capture(OutputPath(c.file)));
    // Every control lies wholly on screen, and none is covered by another.
    engine::UiSystem& ui = engine::UiSystem::Get();
    const engine::Rect screen{0, 0, float(c.width), float(c.height)};
    for (const auto& control : ui.Controls()) {
      SCOPED_TRACE(control.name);
      const engine::Rect r = control.rect;
      // Half a pixel of slack absorbs rounding from scaling: in the 1200 wide window a right edge
      // at 1200.4 passes and one at 1200.6 fails.
      EXPECT_TRUE(r.x >= -0.5F && r.y >= -0.5F && r.x + r.width <= screen.width + 0.5F &&
                  r.y + r.height <= screen.height + 0.5F);
      // Rows of the car list may be half scrolled out of their view; everything else must be free to tap.
      engine::GameObject& go = *ui.FindControl(control.name);
      // List rows are recognised only by their parent's name, "Content". If the scroll view's
      // content object were renamed, its clipped rows would fall under the coverage check as well.
      if (go.transform().parent()->gameObject().name() != "Content") {
        EXPECT_FALSE(ui.IsCovered(go));
      }
    }
  }
}

}  // namespace
