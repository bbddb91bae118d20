/*
 * Draws the house ads with a real renderer, saves a picture of the video and asks the UI system
 * which controls exist. The host comes first, then the application, then the renderer and the UI
 * attached to it; they are taken down with the application before the host.
 */
#include <gtest/gtest.h>

#include "engine/host/host.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"
#include "platform/ads/consent_form_screen.h"
#include "platform/ads/desktop_ad_sdk.h"
#include "platform/ads/house_ad.h"
#include "support/service_helpers.h"

namespace {

/// The platform's own screens drawn offscreen at 1280x720 and written as PNG files into the test's folder.
class ScreensTest : public ::testing::Test {
 protected:
  void SetUp() override {
    try {
      host = std::make_unique<engine::Host>(engine::HostOptions{"screens", 1280, 720});
    } catch (const engine::HostError& e) {
      // A machine that cannot create the host skips the test. TearDown still runs then, and
      // resetting the empty pointers does nothing.
      GTEST_SKIP() << e.what();
    }
    app = std::make_unique<engine::Application>(testing_support::ConfiguredOptions(dir.path()));
    engine::Screen::SetSize(1280, 720);
    renderer = &app->AddModule<engine::Renderer>(1280, 720);
    ui = &engine::UiSystem::Get();
    ui->AttachTo(*renderer);
    ui->SetScreenSize({1280, 720});
  }
  void TearDown() override {
    // The application holds the renderer, which draws through the host, so it has to go first.
    app.reset();
    host.reset();
  }
  std::vector<std::string> Controls() {
    std::vector<std::string> names;
    for (const auto& c : ui->Controls()) names.push_back(c.name);
    return names;
  }

  testing_support::TempDir dir;
  std::unique_ptr<engine::Host> host;
  std::unique_ptr<engine::Application> app;
  // Owned by the application, so not to be used after app is reset.
  engine::Renderer* renderer = nullptr;
  engine::UiSystem* ui = nullptr;
};

TEST_F(ScreensTest, HouseAdsCoverTheScreenAndOnlyTheInterstitialCanBeClosed) {
  auto sdk = std::make_shared<platform::ads::DesktopAdSdk>(platform::ads::AdsMode::Ok);
  platform::ads::HouseAd::Open(platform::ads::AdFormat::NonSkippableVideo, sdk);
  // A few frames let the ad build its controls and be drawn before the picture is taken.
  testing_support::RunFrames(*app, 3);
  ASSERT_TRUE(renderer->CaptureScreenshot(dir.path() / "house_video.png"));
  EXPECT_EQ(std::count(Controls().begin(), Controls().end(), "ad-close"), 0);
  // Just over the five seconds of a video, after which it closes by itself and leaves room for the
  // next ad.
  testing_support::RunSeconds(*app, 5.1);
  EXPECT_EQ(platform::ads::HouseAd::Showing(), nullptr);

  platform::ads::HouseAd::Open(platform::ads::AdFormat::Interstitial, sdk);
  testing_support::RunFrames(*app, 3);
  const auto controls = Controls();
  ASSERT_NE(std::find(controls.begin(), controls.end(), "ad-close"), controls.end());
  engine::GameObject* close = ui->FindControl("ad-close");
  ASSERT_NE(close, nullptr);
  // Being listed is not enough: a control lying under another could not be pressed.
  EXPECT_FALSE(ui->IsCovered(*close));
}

}  // namespace
