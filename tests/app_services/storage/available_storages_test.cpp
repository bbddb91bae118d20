/*
 * Checks how a run settles on its main store, how typed values read back, and how storage keys are
 * built from ids. AvailableStorageResolver creates stores and leaves marks that later starts read
 * as guest or cloud history, while AvailableStorages holds on to the main store of the run.
 * Restarting on the same folder separates what is kept on disk from what lives only in memory.
 */
#include "app_services/storage/available_storages.h"

#include <gtest/gtest.h>

#include <memory>

#include "app_services/storage/encrypted_file_storage.h"
#include "support/test_app.h"

namespace {

using namespace StorageServices;

class StorageTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void Restart() {
    app.reset();
    app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()));
  }
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
};

TEST_F(StorageTest, ReadingTheMainStoreFirstMakesTheGuestFileMainForTheRun) {
  EXPECT_FALSE(AvailableStorageResolver::GuestStorageWasUsed());
  IStorageService& main = AvailableStorages::MainStorageService();
  EXPECT_TRUE(AvailableStorageResolver::GuestStorageWasUsed());
  main.SetInt("AvailableCredits", 40);

  // A later choice creates a store but does not switch this run's main store.
  AvailableStorageResolver::SetPlatformSpecificCloudStorageAsMain();
  EXPECT_EQ(&AvailableStorages::MainStorageService(), &main);
  // The resolver now hands out the newly chosen store, so the two classes can return different
  // stores within one run.
  EXPECT_NE(&AvailableStorageResolver::GetStorageService(), &main);

  Restart();
  EXPECT_TRUE(AvailableStorageResolver::GuestStorageWasUsed());
  // Choosing the cloud store is enough to leave this mark; no value was written to that store.
  EXPECT_TRUE(AvailableStorageResolver::CloudStorageWasUsed());
  // The 40 credits were set in the earlier run, so reading them here proves that they reached the
  // disk.
  EXPECT_EQ(AvailableStorageResolver::SetGuestStorageAsMain().GetInt("AvailableCredits"), 40);
  EXPECT_TRUE(std::filesystem::exists(dir.path() / "GuestData.es3"));
}

TEST_F(StorageTest, AStoredSettingsSnapshotCountsAsCloudHistory) {
  EXPECT_FALSE(AvailableStorageResolver::CloudStorageWasUsed());
  AvailableStorages::LocalStorageService().SetBytes("SavableGameSettings", {1});
  EXPECT_TRUE(AvailableStorageResolver::CloudStorageWasUsed());
}

TEST_F(StorageTest, AbsentAndEmptyValuesReadAsTheirDefaults) {
  ILocalStorageService& local = AvailableStorages::LocalStorageService();
  EXPECT_EQ(local.GetInt("none"), 0);
  EXPECT_EQ(local.GetLong("none"), 0);
  EXPECT_FALSE(local.GetBool("none"));
  EXPECT_FALSE(local.GetString("none").has_value());
  local.SetString("empty", "");
  EXPECT_EQ(local.GetString("empty"), "");

  // Filled beforehand, so the checks show that a failed read clears the output and does not leave
  // the old bytes.
  std::optional<Bytes> bytes = Bytes{9};
  EXPECT_FALSE(local.TryGetBytes("none", bytes));
  EXPECT_FALSE(bytes.has_value());
  local.SetBytes("blank", {});
  // Empty bytes read like an absent key, and only HasKey tells the two apart. An empty string, by
  // contrast, comes back as an empty string.
  EXPECT_FALSE(local.TryGetBytes("blank", bytes));
  EXPECT_TRUE(local.HasKey("blank"));
  local.SetBytes("full", {1, 2});
  EXPECT_TRUE(local.TryGetBytes("full", bytes));
  EXPECT_EQ(bytes, (Bytes{1, 2}));
}

TEST_F(StorageTest, TwoGuestStoresShareTheFile) {
  IStorageService& first = AvailableStorageResolver::SetGuestStorageAsMain();
  IStorageService& second = AvailableStorageResolver::SetGuestStorageAsMain();
  ASSERT_NE(&first, &second);
  // Written through one store and read through the other, so both see new values, not just what
  // the file held when they were created.
  second.SetBool("FirstStartKey", true);
  EXPECT_TRUE(first.GetBool("FirstStartKey"));
}

TEST(SavingKeys, JoinIdsWithNoSeparator) {
  // These strings are the keys of saved data: with another suffix or order, values stored earlier
  // would no longer be found.
  EXPECT_EQ(SavingKeys::GetSavableCarTuningDatasetKey("X"), "XSavableTuningDataset");
  EXPECT_EQ(SavingKeys::GetCarBoughtKey("X"), "XCarIsBought");
  EXPECT_EQ(SavingKeys::GetBoughtTuningComponentStateKey("X", "Y"), "XYIsBought");
}

}  // namespace
