/*
 * Checks the player's profile: the wallet balance, the selected and the driven car, and the stage
 * that prepares them at start-up. Wallet and selection are written through to the main storage, so
 * several tests read the stored keys beside the objects in memory. The stage tells a first start
 * from a later one by a stored flag, handing out the default car and credits in the first case and
 * restoring the last selection in the second.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>

#include "app_services/profile/cloud_wallet.h"
#include "app_services/profile/local_user_profile_initialization_stage.h"
#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/remote_config/balance_settings.h"
#include "app_services/storage/available_storages.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/car_entity_processor.h"
#include "engine/scene/game_object.h"
#include "support/test_app.h"

namespace Car::Management {
/// Stands in for the car instance handle in these tests.
class CarEntityReader : public engine::Component {};
}  // namespace Car::Management

namespace {

using Car::Management::CarEntityReader;
using UserProfile::CloudUserRuntimeProfile;
using UserProfile::LocalUserRuntimeProfile;

class ProfileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()));
    // Counts announcements and not differences in the balance, so a write of the same value counts
    // as well.
    CloudUserRuntimeProfile::Wallet().OnWalletChanged.Add([this] { ++changes; });
  }
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
  int changes = 0;
};

TEST_F(ProfileTest, WalletFillsUpSpendsAndAnnouncesChanges) {
  auto& wallet = CloudUserRuntimeProfile::Wallet();
  EXPECT_EQ(wallet.GetAvailableCredits(), 0);
  // Zero and negative amounts are ignored: the balance stays as it is and no listener is called.
  wallet.FillUp(0);
  wallet.FillUp(-5);
  EXPECT_EQ(changes, 0);
  wallet.FillUp(100);
  EXPECT_EQ(wallet.GetAvailableCredits(), 100);
  // Spending is all or nothing: 101 out of 100 is refused, the balance keeps its 100 and nothing
  // is announced.
  EXPECT_FALSE(wallet.TrySpendCreditsAmount(101));
  EXPECT_EQ(changes, 1);
  EXPECT_TRUE(wallet.TrySpendCreditsAmount(0));  // writes the same balance and still announces it
  EXPECT_EQ(changes, 2);
  EXPECT_TRUE(wallet.TrySpendCreditsAmount(100));
  EXPECT_EQ(wallet.GetAvailableCredits(), 0);
  // Read from the storage itself, which shows that spending saves the new balance and does not
  // just change it in memory.
  EXPECT_EQ(StorageServices::AvailableStorages::MainStorageService().GetInt("AvailableCredits"), 0);
}

TEST_F(ProfileTest, AFillUpStopsAtTheLargestBalance) {
  auto& wallet = CloudUserRuntimeProfile::Wallet();
  // Leaves room for 10 more credits. Adding 1000 would overflow the 32-bit integer, so the balance
  // has to stop at the maximum and not wrap to a negative number.
  wallet.FillUp(std::numeric_limits<std::int32_t>::max() - 10);
  wallet.FillUp(1000);
  EXPECT_EQ(wallet.GetAvailableCredits(), std::numeric_limits<std::int32_t>::max());
}

TEST_F(ProfileTest, SelectedAndDrivenCarsIgnoreNoneAndAnnounceEveryInstance) {
  // Null is ignored, not taken as a request to clear the selection.
  LocalUserRuntimeProfile::SetSelectedCarEntity(nullptr);
  EXPECT_EQ(LocalUserRuntimeProfile::SelectedCarEntity(), nullptr);
  const auto& gt = Car::Management::CarEntitiesHolder::Instance().GetCarEntity("aurelle-gt");
  LocalUserRuntimeProfile::SetSelectedCarEntity(&gt);
  EXPECT_EQ(StorageServices::AvailableStorages::MainStorageService().GetString("LastSelectedCarEntityID"),
            "aurelle-gt");

  std::vector<CarEntityReader*> heard;
  LocalUserRuntimeProfile::OnDrivenCarChanged().Add([&heard](CarEntityReader* car) { heard.push_back(car); });
  // The type is spelled out because a bare nullptr gives the template nothing to deduce it from.
  LocalUserRuntimeProfile::SetDrivenCar<CarEntityReader>(nullptr);
  EXPECT_TRUE(heard.empty());
  engine::GameObject& car = engine::CreateGameObject("Car");
  auto* reader = &car.AddComponent<CarEntityReader>();
  LocalUserRuntimeProfile::SetDrivenCar(reader);
  LocalUserRuntimeProfile::SetDrivenCar(reader);
  // Setting the same car twice is announced twice, so listeners must cope with a repeat of the car
  // they already know.
  EXPECT_EQ(heard, (std::vector<CarEntityReader*>{reader, reader}));
  EXPECT_EQ(LocalUserRuntimeProfile::DrivenCar(), reader);
  engine::Destroy(car);
  // The car is destroyed in the course of this frame, after which the profile must report null.
  app->RunFrame(1.0 / 60.0);
  EXPECT_EQ(LocalUserRuntimeProfile::DrivenCar(), nullptr);  // never dangles
}

TEST_F(ProfileTest, FirstStartGivesTheDefaultCarAndTheStartingCredits) {
  auto& stage = engine::CreateGameObject("Profile").AddComponent<UserProfile::LocalUserProfileInitializationStage>();
  stage.Initialize();
  // The stage only gets half way inside Initialize; the rest needs the frames run next.
  EXPECT_FLOAT_EQ(stage.Progress(), 0.5F);
  testing_support::RunSeconds(*app, 0.5);
  ASSERT_TRUE(stage.IsInitialized());
  const auto& hatch = Car::Management::CarEntitiesHolder::Instance().GetDefaultCarEntity();
  EXPECT_TRUE(Car::Management::CarEntityProcessor::GetCarBoughtState(hatch));
  // Compares addresses: the selection has to be the very entity kept by the holder, not an equal
  // copy.
  EXPECT_EQ(LocalUserRuntimeProfile::SelectedCarEntity(), &hatch);
  auto& main = StorageServices::AvailableStorages::MainStorageService();
  // Despite its name, the key is true once the first start has been dealt with, and the next test
  // sets it to play a later start.
  EXPECT_TRUE(main.GetBool("FirstStartKey"));
  EXPECT_EQ(main.GetString("LastSelectedCarEntityID"), hatch.ID());
  // Taken from the balance settings, so changing the starting amount does not break the test.
  EXPECT_EQ(CloudUserRuntimeProfile::Wallet().GetAvailableCredits(),
            RemoteConfiguration::TempGameBalanceSettings::Instance().firstStartWalletAmount);
}

TEST_F(ProfileTest, LaterStartsRestoreTheSelectionWithoutGifts) {
  auto& main = StorageServices::AvailableStorages::MainStorageService();
  main.SetBool("FirstStartKey", true);
  // Written straight to storage, as a previous session would have left it; the stage has to turn
  // the id back into an entity.
  main.SetString("LastSelectedCarEntityID", "bruiser");
  auto& stage = engine::CreateGameObject("Profile").AddComponent<UserProfile::LocalUserProfileInitializationStage>();
  stage.Initialize();
  testing_support::RunSeconds(*app, 0.5);
  ASSERT_TRUE(stage.IsInitialized());
  EXPECT_EQ(LocalUserRuntimeProfile::SelectedCarEntity()->ID(), "bruiser");
  // No credits and no default car here, since both gifts belong to the first start and must not be
  // handed out again.
  EXPECT_EQ(CloudUserRuntimeProfile::Wallet().GetAvailableCredits(), 0);
  EXPECT_FALSE(Car::Management::CarEntityProcessor::GetCarBoughtState(
      Car::Management::CarEntitiesHolder::Instance().GetDefaultCarEntity()));
}

}  // namespace
