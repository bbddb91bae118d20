// Where the player's progress lives after start-up, for every way the sign-in and the cloud store can go: the game
// is started headless on one data folder, as often as a row needs, through the real scenes.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app_services/consent/personal_user_info.h"
#include "app_services/launching/services_initializer.h"
#include "app_services/profile/cloud_wallet.h"
#include "app_services/storage/available_storages.h"
#include "app_services/storage/native_platform_cloud.h"
#include "app_services/ui_shared/alert_dialog.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/car_entity_processor.h"
#include "engine/scene/single_instance.h"
#include "platform/links/links.h"
#include "scenes/game/game.h"
#include "support/test_app.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

/// One start of the game on `dataDir` with the given sign-in behaviour, a player who has filled in the form
/// already, and no ads, so that nothing but the store choice can stop the start-up.
class Start {
 public:
  Start(const std::filesystem::path& dataDir, const std::string& gameServices) {
    const std::string data = dataDir.string();
    const std::string services = "gameServices=" + gameServices;
    std::vector<std::string> args{"zarvo", "--data-dir", data,    "--size",  "640x360",
                                  "--set", services,     "--set", "ads=none"};
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    Launch::ParseResult parsed = Launch::ParseCommandLine(static_cast<int>(argv.size()), argv.data(), "zarvo", false);
    if (!parsed.options) throw std::runtime_error("bad test options");
    game = std::make_unique<Scenes::Game>(*parsed.options, Scenes::Presentation::Headless);
    PersonalData::PersonalUserInfo::SetPersonalUserData({PersonalData::Gender::DoNotIndicate, 30, "tester"});
    PersonalData::UserConsentStates::SetPrivacyPolicyAndTermsAndConditionsConsent(true);
    PersonalData::PrivacyPolicyChecker::AcceptPrivacyPolicy();
    game->Start();
  }

  /// Runs frames until `done` holds; false when `seconds` of game time pass first.
  bool RunUntil(const std::function<bool()>& done, double seconds = 30) {
    for (double t = 0; t < seconds; t += kFrame) {
      if (done()) return true;
      if (game->app().quitRequested()) return false;
      game->app().RunFrame(kFrame);
    }
    return done();
  }

  std::string scene() { return game->app().scenes().activeScene().name(); }
  /// In the garage with the start-up screen gone.
  bool InGarage() { return scene() == "Garage" && !engine::FindObjectOfType<Initialization::ServicesInitializer>(); }

  UIShared::AlertDialog& dialog() { return *engine::FindObjectOfType<UIShared::AlertDialog>(); }
  const platform::NativeAlert* alert() { return dialog().current(); }
  bool AlertUp() { return alert() != nullptr; }
  void PressAlertButton(const std::string& label) {
    const platform::NativeAlert* a = alert();
    ASSERT_NE(a, nullptr);
    for (std::size_t i = 0; i < a->buttons.size(); ++i) {
      if (a->buttons[i].label == label) {
        dialog().Press(i);
        return;
      }
    }
    FAIL() << "the alert has no button " << label;
  }
  std::vector<std::string> AlertButtons() {
    std::vector<std::string> labels;
    if (const platform::NativeAlert* a = alert()) {
      for (const auto& b : a->buttons) labels.push_back(b.label);
    }
    return labels;
  }

  bool MainIsCloud() {
    return dynamic_cast<StorageServices::NativePlatformCloud*>(
               &StorageServices::AvailableStorageResolver::GetStorageService()) != nullptr;
  }

  std::unique_ptr<Scenes::Game> game;
};

/// A first start that ends in the garage on the cloud store, leaving cloud history behind.
void StartOnCloud(const std::filesystem::path& dir) {
  Start first(dir, "ok");
  ASSERT_TRUE(first.RunUntil([&] { return first.InGarage(); }));
  ASSERT_TRUE(first.MainIsCloud());
}

TEST(StoreChoice, SignedInAndSynchronisedUsesTheCloudStore) {
  testing_support::TempDir dir;
  Start start(dir.path(), "ok");
  ASSERT_TRUE(start.RunUntil([&] { return start.InGarage(); }));
  EXPECT_FALSE(start.AlertUp());
  EXPECT_TRUE(start.MainIsCloud());
  EXPECT_TRUE(StorageServices::AvailableStorageResolver::CloudStorageWasUsed());
  EXPECT_FALSE(StorageServices::AvailableStorageResolver::GuestStorageWasUsed());
  // The first start on this store gave the player the default car and the starting credits.
  EXPECT_TRUE(Car::Management::CarEntityProcessor::GetCarBoughtState(
      Car::Management::CarEntitiesHolder::Instance().GetDefaultCarEntity()));
  EXPECT_EQ(UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits(), 5000);
}

TEST(StoreChoice, NoGameServicesFallsBackToTheGuestFileAndNeverAsksAgain) {
  testing_support::TempDir dir;
  {
    Start start(dir.path(), "unavailable");
    ASSERT_TRUE(start.RunUntil([&] { return start.AlertUp(); }));
    EXPECT_EQ(start.alert()->title, "Failed to connect to PlayGames");
    EXPECT_EQ(start.AlertButtons(), std::vector<std::string>{"Close App"});
    // The guest file is chosen at once: the start-up goes on to the garage behind the dialog.
    ASSERT_TRUE(start.RunUntil([&] { return start.InGarage(); }));
    EXPECT_TRUE(start.AlertUp());
    EXPECT_FALSE(start.MainIsCloud());
    EXPECT_TRUE(StorageServices::AvailableStorageResolver::GuestStorageWasUsed());
    start.PressAlertButton("Close App");
    EXPECT_TRUE(start.game->app().quitRequested());
  }
  // With the guest flag set, even working game services are not asked again.
  Start again(dir.path(), "ok");
  ASSERT_TRUE(again.RunUntil([&] { return again.InGarage(); }));
  EXPECT_FALSE(again.AlertUp());
  EXPECT_FALSE(again.MainIsCloud());
  EXPECT_TRUE(StorageServices::AvailableStorageResolver::GuestStorageWasUsed());
  EXPECT_FALSE(StorageServices::AvailableStorageResolver::CloudStorageWasUsed());
}

class FailureWithoutHistory : public testing::TestWithParam<const char*> {};

TEST_P(FailureWithoutHistory, WarnsThenUsesTheGuestFile) {
  testing_support::TempDir dir;
  Start start(dir.path(), GetParam());
  ASSERT_TRUE(start.RunUntil([&] { return start.AlertUp(); }));
  EXPECT_EQ(start.alert()->title, "Auth warning");
  EXPECT_EQ(start.AlertButtons(), std::vector<std::string>{"OK, NEXT"});
  // The start-up waits for the button.
  EXPECT_FALSE(start.RunUntil([&] { return start.scene() == "Garage"; }, 3));
  start.PressAlertButton("OK, NEXT");
  ASSERT_TRUE(start.RunUntil([&] { return start.InGarage(); }));
  EXPECT_FALSE(start.MainIsCloud());
  EXPECT_TRUE(StorageServices::AvailableStorageResolver::GuestStorageWasUsed());
  EXPECT_FALSE(StorageServices::AvailableStorageResolver::CloudStorageWasUsed());
  EXPECT_GT(UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits(), 0);
}

INSTANTIATE_TEST_SUITE_P(SignInOrSync, FailureWithoutHistory, testing::Values("sign-in-fails", "sync-fails"));

struct HistoryCase {
  const char* gameServices;
  std::vector<std::string> buttons;
  friend void PrintTo(const HistoryCase& c, std::ostream* os) { *os << c.gameServices; }
};

class FailureWithCloudHistory : public testing::TestWithParam<HistoryCase> {};

TEST_P(FailureWithCloudHistory, StopsAtAQuitOnlyDialog) {
  testing_support::TempDir dir;
  StartOnCloud(dir.path());
  Start start(dir.path(), GetParam().gameServices);
  ASSERT_TRUE(start.RunUntil([&] { return start.AlertUp(); }));
  EXPECT_EQ(start.alert()->title, "Authentication failed!");
  EXPECT_EQ(start.AlertButtons(), GetParam().buttons);
  // No store is chosen: the start-up never reaches the garage, and the flags stay as they were.
  EXPECT_FALSE(start.RunUntil([&] { return start.scene() == "Garage"; }, 5));
  EXPECT_EQ(start.scene(), "ServicesInitializing");
  EXPECT_TRUE(StorageServices::AvailableStorageResolver::CloudStorageWasUsed());
  EXPECT_FALSE(StorageServices::AvailableStorageResolver::GuestStorageWasUsed());
  if (GetParam().buttons.front() == "Get PlayGames") {
    // The store page opens and the dialog stays up: the player always keeps a way on.
    std::vector<std::string> opened;
    platform::links::InstallHandlers({[&opened](const std::string& url) {
                                        opened.push_back(url);
                                        return true;
                                      },
                                      nullptr, nullptr});
    for (int i = 0; i < 2; ++i) {
      start.PressAlertButton("Get PlayGames");
      EXPECT_FALSE(start.RunUntil([&] { return !start.AlertUp(); }, 1));
      EXPECT_EQ(start.AlertButtons(), GetParam().buttons);
      EXPECT_EQ(start.dialog().transform().children().size(), 1U) << "one dialog on screen";
    }
    EXPECT_EQ(opened.size(), 2U);
  }
  start.PressAlertButton("OK");
  EXPECT_TRUE(start.game->app().quitRequested());
}

INSTANTIATE_TEST_SUITE_P(SignInOrSync, FailureWithCloudHistory,
                         testing::Values(HistoryCase{"sign-in-fails", {"OK"}},
                                         HistoryCase{"sync-fails", {"Get PlayGames", "OK"}}));

}  // namespace
