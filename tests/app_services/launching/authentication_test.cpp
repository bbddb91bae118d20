/*
 * Runs the authentication stage against simulated game services and checks whether it ends on the
 * cloud store, the guest store or a dialog. Start builds an application for a given mode, wires
 * the stage to its two sub-stages, lets it run for a second and collects the alerts raised on the
 * way. Tests inspect those alerts, press their buttons, and create further Starts on the same
 * folders to check what an earlier run left behind.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app_services/launching/authentication_stages.h"
#include "app_services/profile/cloud_wallet.h"
#include "app_services/storage/available_storages.h"
#include "engine/scene/application.h"
#include "platform/alerts/native_alert.h"
#include "platform/links/links.h"
#include "support/test_app.h"

namespace {

using Initialization::AuthenticationsInitializationStage;
using Initialization::CloudSavingInitializationStage;
using Initialization::UserAuthenticationInitializationStage;
using StorageServices::AvailableStorageResolver;
using StorageServices::AvailableStorages;

/// One start of the game on a data folder with a shared cloud folder, up to the end of the authentication stage.
struct Start {
  std::unique_ptr<engine::Application> app;
  AuthenticationsInitializationStage* stage = nullptr;
  std::vector<platform::NativeAlert> alerts;

  // The data folder stands for one device and the cloud folder for what devices share. The
  // presenter stores alerts instead of showing them and captures this, so a Start must stay where
  // it was built.
  Start(const std::filesystem::path& data, const std::filesystem::path& cloud, const std::string& mode) {
    auto options = testing_support::TestOptions(data);
    options.config.Set("gameServices", mode);
    options.config.Set("cloudDir", cloud.string());
    app = std::make_unique<engine::Application>(std::move(options));
    platform::NativeAlerts::SetPresenter([this](const platform::NativeAlert& a) { alerts.push_back(a); });
    engine::GameObject& go = engine::CreateGameObject("Authentication");
    stage = &go.AddComponent<AuthenticationsInitializationStage>();
    // The two sub-stages are connected by hand, which has to be done before Initialize is called.
    stage->userAuthenticationInitializationStage = &go.AddComponent<UserAuthenticationInitializationStage>();
    stage->cloudSavingInitializationStage = &go.AddComponent<CloudSavingInitializationStage>();
    app->RunFrame(1.0 / 60.0);  // components start
    stage->Initialize();
    // One simulated second is enough for sign-in and synchronisation to finish or fail in each
    // mode used here.
    testing_support::RunSeconds(*app, 1.0);
  }
  void Press(const std::string& label) {
    // Alerts are searched from the oldest, and the first button with the label is pressed. The
    // search ends there, as the action may add alerts to the list being walked.
    for (const auto& alert : alerts) {
      for (const auto& button : alert.buttons) {
        if (button.label == label) {
          button.action();
          testing_support::RunFrames(*app, 2);
          return;
        }
      }
    }
    // A missing button marks the test as failed but does not stop it.
    ADD_FAILURE() << "no button " << label;
  }
  std::string Title() const { return alerts.empty() ? "" : alerts.back().title; }
};

class AuthenticationTest : public ::testing::Test {
 protected:
  testing_support::TempDir data, cloud;
};

TEST_F(AuthenticationTest, SignedInAndSynchronisedUsesTheCloudStore) {
  Start start(data.path(), cloud.path(), "ok");
  EXPECT_TRUE(start.stage->IsInitialized());
  EXPECT_TRUE(start.alerts.empty());
  EXPECT_TRUE(AvailableStorageResolver::CloudStorageWasUsed());
  EXPECT_FALSE(AvailableStorageResolver::GuestStorageWasUsed());
  AvailableStorages::MainStorageService().SetInt("AvailableCredits", 700);
  // The write must land in the configured shared folder and not in a "cloud" folder inside the
  // device's own data.
  EXPECT_FALSE(std::filesystem::exists(data.path() / "cloud"));
  EXPECT_FALSE(std::filesystem::is_empty(cloud.path()));
}

TEST_F(AuthenticationTest, TwoDevicesSharingTheCloudSeeTheSameWallet) {
  // The second device has an empty data folder of its own, so the credits can reach it only
  // through the shared cloud folder.
  testing_support::TempDir tablet;
  {
    // The inner block ends the first application before the second one starts.
    Start phone(data.path(), cloud.path(), "ok");
    UserProfile::CloudUserRuntimeProfile::Wallet().FillUp(1234);
  }
  Start other(tablet.path(), cloud.path(), "ok");
  ASSERT_TRUE(other.stage->IsInitialized());
  EXPECT_EQ(UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits(), 1234);
}

TEST_F(AuthenticationTest, WithoutGameServicesTheGuestFileIsUsedAndRemembered) {
  {
    Start start(data.path(), cloud.path(), "unavailable");
    // The stage completes on the guest store without waiting for a button; the alert only informs
    // and offers to close the game.
    EXPECT_TRUE(start.stage->IsInitialized());
    EXPECT_EQ(start.Title(), "Failed to connect to PlayGames");
    ASSERT_EQ(start.alerts.back().buttons.size(), 1U);
    EXPECT_EQ(start.alerts.back().buttons[0].label, "Close App");
    EXPECT_TRUE(AvailableStorageResolver::GuestStorageWasUsed());
    start.Press("Close App");
    EXPECT_TRUE(start.app->quitRequested());
  }
  // The next start does not ask for a sign-in, even when game services are back.
  Start next(data.path(), cloud.path(), "ok");
  // The mode is now "ok", yet the guest choice remembered in the data folder wins: no alert
  // appears and the cloud store stays unused.
  EXPECT_TRUE(next.stage->IsInitialized());
  EXPECT_TRUE(next.alerts.empty());
  EXPECT_FALSE(AvailableStorageResolver::CloudStorageWasUsed());
}

TEST_F(AuthenticationTest, FailureWithoutCloudHistoryFallsBackAfterTheButton) {
  for (const char* mode : {"sign-in-fails", "sync-fails"}) {
    // Each mode needs a fresh folder, because the first pass leaves the guest choice stored and
    // the next start would no longer ask.
    testing_support::TempDir fresh;
    Start start(fresh.path(), cloud.path(), mode);
    EXPECT_FALSE(start.stage->IsInitialized()) << mode;
    EXPECT_EQ(start.Title(), "Auth warning") << mode;
    // The guest store must not be taken before the player confirms. Until then the stage stays
    // unfinished.
    EXPECT_FALSE(AvailableStorageResolver::GuestStorageWasUsed()) << mode;
    start.Press("OK, NEXT");
    EXPECT_TRUE(start.stage->IsInitialized()) << mode;
    EXPECT_TRUE(AvailableStorageResolver::GuestStorageWasUsed()) << mode;
    EXPECT_FALSE(AvailableStorageResolver::CloudStorageWasUsed()) << mode;
  }
}

TEST_F(AuthenticationTest, FailureWithCloudHistoryStopsAtAQuitOnlyDialog) {
  struct Case {
    const char* mode;
    std::vector<std::string> buttons;
  };
  // Both failures lead to the same title, but a failed synchronisation also offers the link to the
  // games app.
  for (const Case& c : {Case{"sign-in-fails", {"OK"}}, Case{"sync-fails", {"Get PlayGames", "OK"}}}) {
    // A new device folder for each case, on which one successful run first creates the cloud
    // history that the failing run then finds.
    testing_support::TempDir device;
    { Start first(device.path(), cloud.path(), "ok"); }  // cloud history
    // Declared before the Start so that it outlives the application during which the link handler
    // writes to it.
    std::vector<std::string> opened;
    Start start(device.path(), cloud.path(), c.mode);
    // Installed after the Start has built its application and before any button is pressed, so
    // links are recorded and not opened.
    platform::links::InstallHandlers({[&opened](const std::string& url) {
                                        opened.push_back(url);
                                        return true;
                                      },
                                      nullptr, nullptr});
    EXPECT_EQ(start.Title(), "Authentication failed!") << c.mode;
    std::vector<std::string> labels;
    for (const auto& b : start.alerts.back().buttons) labels.push_back(b.label);
    EXPECT_EQ(labels, c.buttons) << c.mode;
    testing_support::RunSeconds(*start.app, 2.0);
    EXPECT_FALSE(start.stage->IsInitialized()) << c.mode;  // the start-up waits for good
    // Following the link opens one address and leaves the game running, after which the dialog's
    // OK can still be used to quit.
    if (labels.size() == 2) {
      start.Press("Get PlayGames");
      EXPECT_EQ(opened.size(), 1U);
      EXPECT_FALSE(start.app->quitRequested());
    }
    start.Press("OK");
    EXPECT_TRUE(start.app->quitRequested()) << c.mode;
    EXPECT_FALSE(AvailableStorageResolver::GuestStorageWasUsed()) << c.mode;
  }
}

TEST_F(AuthenticationTest, AStoredSettingsSnapshotCountsAsCloudHistory) {
  auto options = testing_support::TestOptions(data.path());
  {
    // A bare application writes the snapshot without any authentication stage, so no cloud run has
    // taken place on this folder. The title checked below is the one for existing history; without
    // it the failure would be an "Auth warning".
    engine::Application app(options);
    AvailableStorages::LocalStorageService().SetBytes("SavableGameSettings", {1, 2});
  }
  Start start(data.path(), cloud.path(), "sign-in-fails");
  EXPECT_EQ(start.Title(), "Authentication failed!");
}

TEST_F(AuthenticationTest, AnAlreadySignedInPlayerIsNotAskedAgain) {
  auto options = testing_support::TestOptions(data.path());
  options.config.Set("cloudDir", cloud.path().string());
  engine::Application app(options);
  platform::GameServices& services = platform::GameServices::Current();
  // Start is not used here, because the player has to be signed in before the stage exists. The
  // request needs one frame to complete.
  services.SignIn();
  app.RunFrame(1.0 / 60.0);
  ASSERT_TRUE(services.IsSignedIn());
  std::vector<platform::SignInStatus> statuses;
  // Listening begins only after the first sign-in is complete, so any status recorded here would
  // come from a second request by the stage.
  services.signInStatusChanged.Add(
      [&statuses](platform::SignInStatus s, const std::optional<std::string>&) { statuses.push_back(s); });
  engine::GameObject& go = engine::CreateGameObject("Authentication");
  auto& stage = go.AddComponent<AuthenticationsInitializationStage>();
  stage.userAuthenticationInitializationStage = &go.AddComponent<UserAuthenticationInitializationStage>();
  stage.cloudSavingInitializationStage = &go.AddComponent<CloudSavingInitializationStage>();
  app.RunFrame(1.0 / 60.0);
  stage.Initialize();
  testing_support::RunSeconds(app, 1.0);
  EXPECT_TRUE(stage.IsInitialized());
  EXPECT_TRUE(statuses.empty());  // no second sign-in request
  EXPECT_TRUE(AvailableStorageResolver::CloudStorageWasUsed());
}

}  // namespace
