/*
 * Plays several devices and restarts against stored game data by building applications over chosen
 * data and cloud folders. Values are written through the cloud store, the application is ended,
 * and a new one must synchronise before it can read them. Some tests alter the files between runs
 * to see what the store recovers or rejects. The last two cover the configured service modes and
 * the lock on a data folder.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include "platform/storage/data_folder_lock.h"
#include "platform/storage/desktop_game_services.h"
#include "platform/storage/durable_file.h"
#include "support/test_app.h"

namespace {

using platform::GameServices;
using platform::SignInStatus;

/// One device: a data folder of its own, and a cloud folder that may be shared.
std::unique_ptr<engine::Application> Device(const std::filesystem::path& data, const std::filesystem::path& cloud,
                                            const std::string& mode = "ok") {
  // The services are reached through a global Current(), so tests end one device before they start
  // the next.
  auto options = testing_support::TestOptions(data);
  options.config.Set("cloudDir", cloud.string());
  options.config.Set("gameServices", mode);
  return std::make_unique<engine::Application>(std::move(options));
}

// Runs one synchronisation to its end and tells whether it succeeded. Values from an earlier run
// are not readable before this.
bool SynchronizeNow(engine::Application& app) {
  // Empty means not finished yet, which is kept apart from a finished failure.
  std::optional<bool> outcome;
  platform::CloudStore& cloud = GameServices::Current().Cloud();
  const auto id = cloud.synchronizationCompleted.Add([&outcome](bool ok) { outcome = ok; });
  cloud.Synchronize();
  EXPECT_FALSE(outcome) << "completion must come in a later frame";
  testing_support::RunFrames(app, 1);
  // The listener refers to a local variable, so it must be gone before this returns.
  cloud.synchronizationCompleted.Remove(id);
  return outcome.value_or(false);
}

TEST(DesktopGameServices, TwoDevicesSharingACloudFolderSeeTheSameProgress) {
  // The two data folders differ, so the values can reach the tablet only through the shared cloud
  // folder.
  testing_support::TempDir phone, tablet, cloud;
  {
    auto app = Device(phone.path(), cloud.path());
    ASSERT_TRUE(SynchronizeNow(*app));
    auto& store = GameServices::Current().Cloud();
    store.SetInt("AvailableCredits", 1500);
    store.SetString("LastSelectedCarEntityID", "car-02");
    store.SetBytes("car-02SavableTuningDataset", {1, 2, 3});
  }
  auto app = Device(tablet.path(), cloud.path());
  auto& store = GameServices::Current().Cloud();
  EXPECT_EQ(store.GetInt("AvailableCredits"), 0);  // nothing is known before the synchronisation
  ASSERT_TRUE(SynchronizeNow(*app));
  EXPECT_EQ(store.GetInt("AvailableCredits"), 1500);
  EXPECT_EQ(store.GetString("LastSelectedCarEntityID"), "car-02");
  EXPECT_EQ(store.GetBytes("car-02SavableTuningDataset"), (platform::Bytes{1, 2, 3}));
  EXPECT_FALSE(store.GetBool("FirstStartKey"));
  // An absent string comes back as no value, while an absent number or flag reads as 0 or false.
  EXPECT_FALSE(store.GetString("missing"));
}

TEST(DesktopGameServices, AKeyFileStaysInsideItsFolderAndATamperedOneReadsAsAbsent) {
  testing_support::TempDir data, cloud;
  auto app = Device(data.path(), cloud.path());
  // FileOf is asked for on the desktop store, hence the cast.
  auto& store = static_cast<platform::DesktopCloudStore&>(GameServices::Current().Cloud());
  store.SetInt("../../escape", 1);
  store.SetInt("AvailableCredits", 10);
  // The key has path parts in it, yet its file lies directly in the cloud folder.
  EXPECT_EQ(store.FileOf("../../escape").parent_path(), cloud.path());

  // A value file copied over another key's file does not pass for it.
  std::filesystem::copy_file(store.FileOf("../../escape"), store.FileOf("AvailableCredits"),
                             std::filesystem::copy_options::overwrite_existing);
  // With the backup left in place the store could recover the 10 from it, and the copied file
  // would not be put to the test.
  std::filesystem::remove(platform::durable::BackupOf(store.FileOf("AvailableCredits")));
  // Reset first, because the assignment alone would build the new application while the old one
  // still ran.
  app.reset();
  app = Device(data.path(), cloud.path());
  ASSERT_TRUE(SynchronizeNow(*app));
  // The copied file holds a valid 1, but for another key, so this key reads as absent.
  EXPECT_EQ(GameServices::Current().Cloud().GetInt("AvailableCredits"), 0);
  EXPECT_EQ(GameServices::Current().Cloud().GetInt("../../escape"), 1);
}

/// Flips one byte of a file in place.
void FlipByte(const std::filesystem::path& file, std::size_t index) {
  auto bytes = *platform::durable::ReadFile(file);
  // The remainder keeps any index inside a file that is not empty, and XOR with a nonzero value is
  // sure to change the byte.
  bytes[index % bytes.size()] ^= 0x5a;
  std::string error;
  std::filesystem::remove(file);
  ASSERT_TRUE(platform::durable::WriteFile(file, bytes, false, error)) << error;
}

TEST(DesktopGameServices, NoSingleDamagedFileLosesAValueNorTheWholeStore) {
  testing_support::TempDir data, cloud;
  {
    auto app = Device(data.path(), cloud.path());
    ASSERT_TRUE(SynchronizeNow(*app));
    auto& store = GameServices::Current().Cloud();
    store.SetInt("AvailableCredits", 1500);
    store.SetBool("pipitCarIsBought", true);  // written once
  }
  // Starts an application of its own for each call, so it may be used only while no other is
  // running. The damage steps below call it at such a moment.
  const auto fileOf = [&](const std::string& key) {
    auto app = Device(data.path(), cloud.path());
    return static_cast<platform::DesktopCloudStore&>(GameServices::Current().Cloud()).FileOf(key);
  };
  const std::filesystem::path salt = cloud.path() / "store.salt";
  // The steps are stored as functions because each has to run in its turn, after the files were
  // repaired from the one before.
  const std::vector<std::pair<const char*, std::function<void()>>> damages = {
      {"a byte of the salt", [&] { FlipByte(salt, 9); }},
      {"the salt and its copy",
       [&] {
         std::filesystem::remove(salt);
         std::filesystem::remove(platform::durable::BackupOf(salt));
       }},
      {"the written-once flag", [&] { FlipByte(fileOf("pipitCarIsBought"), 30); }},
      {"the credits", [&] { FlipByte(fileOf("AvailableCredits"), 40); }},
  };
  // All the damage is done to the same folders, so each round relies on the previous one having
  // ended with sound files.
  for (const auto& [what, damage] : damages) {
    damage();
    // Every later start reads the same, not only the first one after the damage.
    for (int start = 0; start < 2; ++start) {
      auto app = Device(data.path(), cloud.path());
      ASSERT_TRUE(SynchronizeNow(*app));
      auto& store = GameServices::Current().Cloud();
      EXPECT_EQ(store.GetInt("AvailableCredits"), 1500) << what << ", start " << start;
      EXPECT_TRUE(store.GetBool("pipitCarIsBought")) << what << ", start " << start;
    }
    // The next write puts both copies back.
    auto app = Device(data.path(), cloud.path());
    ASSERT_TRUE(SynchronizeNow(*app));
    // The values are the ones already held, so the store has to write them out even though nothing
    // changed.
    GameServices::Current().Cloud().SetInt("AvailableCredits", 1500);
    GameServices::Current().Cloud().SetBool("pipitCarIsBought", true);
  }
}

// A purchase is the model: the credits go down and the car becomes owned, and neither may reach
// the files without the other.
TEST(DesktopGameServices, HeldWritesLandTogetherWhenTheLastHoldEnds) {
  testing_support::TempDir data, cloud;
  {
    auto app = Device(data.path(), cloud.path());
    ASSERT_TRUE(SynchronizeNow(*app));
    auto& store = GameServices::Current().Cloud();
    // Written before the hold, so the files hold 90000 while the store already reads 10000.
    store.SetInt("AvailableCredits", 90000);
    store.HoldWrites();
    store.SetInt("AvailableCredits", 10000);
    store.SetBool("bruiserCarIsBought", true);
    EXPECT_EQ(store.GetInt("AvailableCredits"), 10000);  // read inside the hold
    // The flag's file does not exist yet, which shows that the write is waiting and not just
    // unreported.
    EXPECT_FALSE(
        std::filesystem::exists(static_cast<platform::DesktopCloudStore&>(store).FileOf("bruiserCarIsBought")));
    store.ReleaseWrites();
  }
  // Once the hold has ended and the writes are in their files, no journal is left behind.
  EXPECT_FALSE(std::filesystem::exists(cloud.path() / "purchase.journal"));
  auto app = Device(data.path(), cloud.path());
  ASSERT_TRUE(SynchronizeNow(*app));
  EXPECT_EQ(GameServices::Current().Cloud().GetInt("AvailableCredits"), 10000);
  EXPECT_TRUE(GameServices::Current().Cloud().GetBool("bruiserCarIsBought"));
}

// Sign-in and synchronisation fail independently: a player who could not sign in can still
// synchronise, and one who is signed in may not.
TEST(DesktopGameServices, ConfiguredModesDecideSignInAndSynchronisation) {
  struct Case {
    const char* mode;
    bool available;
    std::vector<SignInStatus> statuses;
    bool synchronizes;
  };
  const Case cases[] = {
      {"ok", true, {SignInStatus::SigningIn, SignInStatus::SignedIn}, true},
      {"unavailable", false, {SignInStatus::Failed}, true},
      {"sign-in-fails", true, {SignInStatus::SigningIn, SignInStatus::Failed}, true},
      {"sync-fails", true, {SignInStatus::SigningIn, SignInStatus::SignedIn}, false},
  };
  for (const Case& c : cases) {
    testing_support::TempDir data;
    auto app = Device(data.path(), data.path() / "cloud", c.mode);
    GameServices& services = GameServices::Current();
    EXPECT_EQ(services.IsAvailable(), c.available) << c.mode;
    std::vector<SignInStatus> seen;
    services.signInStatusChanged.Add([&seen](SignInStatus s, const std::optional<std::string>& error) {
      seen.push_back(s);
      // An error text comes with Failed and with no other status.
      EXPECT_EQ(error.has_value(), s == SignInStatus::Failed);
    });
    services.SignIn();
    EXPECT_TRUE(seen.empty()) << "notifications come on a later frame";
    // A single frame delivers the whole sequence of statuses, in order.
    testing_support::RunFrames(*app, 1);
    EXPECT_EQ(seen, c.statuses) << c.mode;
    EXPECT_EQ(services.IsSignedIn(), seen.back() == SignInStatus::SignedIn) << c.mode;
    EXPECT_EQ(SynchronizeNow(*app), c.synchronizes) << c.mode;
  }
}

TEST(DataFolderLock, ASecondGameOnTheSameFolderIsRefused) {
  testing_support::TempDir data;
  std::string error;
  auto first = platform::DataFolderLock::Acquire(data.path(), error);
  ASSERT_NE(first, nullptr) << error;
  EXPECT_EQ(platform::DataFolderLock::Acquire(data.path(), error), nullptr);
  // The message has to name the option that lets a second game use another folder.
  EXPECT_NE(error.find("--data-dir"), std::string::npos) << error;
  // Destroying the lock object is what gives the folder free again.
  first.reset();
  EXPECT_NE(platform::DataFolderLock::Acquire(data.path(), error), nullptr);
}

}  // namespace
