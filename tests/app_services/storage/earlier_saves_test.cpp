// Data folders that the previous release of the game wrote (in fixtures/, one from a guest player and one from a
// player of the cloud store, each after a first start) still load whole, and after their first start here they
// keep every value through one damaged file, as folders written today do.
#include <gtest/gtest.h>

#include <memory>

#include "app_services/storage/available_storages.h"
#include "engine/scene/application.h"
#include "platform/storage/durable_file.h"
#include "support/cloud_helpers.h"
#include "support/test_app.h"

namespace {

namespace fs = std::filesystem;
using namespace StorageServices;

std::unique_ptr<engine::Application> StartOn(const fs::path& data) {
  auto options = testing_support::TestOptions(data);
  options.config.Set("cloudDir", (data / "cloud").string());
  return std::make_unique<engine::Application>(std::move(options));
}

/// The main store as the authentication stage picks it for these players.
IStorageService& ChooseMainStore(engine::Application& app) {
  if (AvailableStorageResolver::GuestStorageWasUsed()) return AvailableStorageResolver::SetGuestStorageAsMain();
  EXPECT_TRUE(AvailableStorageResolver::CloudStorageWasUsed());
  EXPECT_EQ(testing_support::SynchronizeCloud(app), true);
  return AvailableStorageResolver::SetPlatformSpecificCloudStorageAsMain();
}

void ExpectTheFirstStartsProgress(IStorageService& main, const std::string& where) {
  EXPECT_EQ(main.GetInt("AvailableCredits"), 5000) << where;
  EXPECT_TRUE(main.GetBool("FirstStartKey")) << where;
  EXPECT_TRUE(main.GetBool("pipitCarIsBought")) << where;
  EXPECT_EQ(main.GetString("LastSelectedCarEntityID"), "pipit") << where;
}

void FlipByte(const fs::path& file, std::size_t index) {
  auto bytes = *platform::durable::ReadFile(file);
  bytes[index % bytes.size()] ^= 0x5a;
  std::string error;
  fs::remove(file);
  ASSERT_TRUE(platform::durable::WriteFile(file, bytes, false, error)) << error;
}

TEST(EarlierSaves, GuestAndCloudFoldersOfThePreviousReleaseLoadAndThenSurviveOneDamagedFile) {
  for (const char* player : {"guest", "cloud"}) {
    testing_support::TempDir dir;
    fs::copy(fs::path(ZARVO_STORAGE_FIXTURES) / player, dir.path(), fs::copy_options::recursive);
    {
      auto app = StartOn(dir.path());
      EXPECT_EQ(AvailableStorageResolver::GuestStorageWasUsed(), std::string(player) == "guest");
      EXPECT_TRUE(AvailableStorages::LocalStorageService().HasKey("PersonalUserDataKey")) << player;
      ExpectTheFirstStartsProgress(ChooseMainStore(*app), player);
      // A start writes, as the profile stage does with the selection.
      AvailableStorages::MainStorageService().SetString("LastSelectedCarEntityID", "pipit");
    }
    // The salt of the cloud folder, which every value of the previous release needed, and the guest file.
    const fs::path damaged =
        std::string(player) == "guest" ? dir.path() / "GuestData.es3" : dir.path() / "cloud/store.salt";
    FlipByte(damaged, 10);
    auto app = StartOn(dir.path());
    ExpectTheFirstStartsProgress(ChooseMainStore(*app), std::string(player) + " after the damage");
  }
}

}  // namespace
