/*
 * Plants an old save file in a temporary directory, restarts the application and runs the
 * migration stage, then checks the wallet, the cars, the file and the stored flags. A restart on
 * the same directory plays the next launch: files and stored flags survive it, objects in memory
 * do not. Outcomes covered are a full import, a file that cannot be opened, a file with a key
 * missing, and no file at all.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app_services/migration/old_local_data_migration.h"
#include "app_services/profile/cloud_wallet.h"
#include "app_services/storage/available_storages.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/car_entity_processor.h"
#include "engine/scene/game_object.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "platform/storage/save_file.h"
#include "support/test_app.h"

namespace {

using DataMigration::OldLocalDataMigration;

class MigrationTest : public ::testing::Test {
 protected:
  void SetUp() override { Restart(); }
  void Restart() {
    // The old application must be gone before the new one is built. Assigning directly would
    // construct the second while the first was still alive.
    app.reset();
    app = std::make_unique<engine::Application>(testing_support::TestOptions(dir.path()));
  }
  // The password decides whether the stage can open the file: OldPassword() gives a readable one,
  // while another password plays an unreadable save.
  void WriteOldSave(const std::string& password, std::optional<std::int32_t> wallet, platform::BoolMap cars) {
    auto file = platform::SaveFile::Open("save.es3", password);
    if (wallet) file->Save("wallet", *wallet);
    file->Save("purchased_cars", std::move(cars));
  }
  std::string OldPassword() const { return app->config().GetString("oldSavePassword"); }
  /// Runs the migration stage to its end.
  void RunStage() {
    auto& stage =
        engine::CreateGameObject("Migration").AddComponent<DataMigration::OldLocalDataMigrationInitializationStage>();
    stage.Initialize();
    // An import needs frames after Initialize, so the stage gets 1.2 seconds to finish.
    testing_support::RunSeconds(*app, 1.2);
    // A failed assertion here leaves this helper but not the calling test, which carries on with
    // its own checks.
    ASSERT_TRUE(stage.IsInitialized());
  }
  bool Bought(const char* id) {
    return Car::Management::CarEntityProcessor::GetCarBoughtState(
        Car::Management::CarEntitiesHolder::Instance().GetCarEntity(id));
  }
  testing_support::TempDir dir;
  std::unique_ptr<engine::Application> app;
};

TEST_F(MigrationTest, AnOldSaveImportsOnceAndIsDeleted) {
  // The old car ids differ from the current ones: car_muscle becomes bruiser and is bought, while
  // car_gt is aurelle-gt and stays unbought because its value is false. The unknown id matches no
  // car and must not stop the import.
  WriteOldSave(OldPassword(), 4200, {{"car_muscle", true}, {"car_gt", false}, {"car_unknown", true}});
  Restart();
  EXPECT_TRUE(OldLocalDataMigration::MigrationToCloudIsRequired());
  RunStage();
  EXPECT_EQ(UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits(), 4200);
  EXPECT_TRUE(Bought("bruiser"));
  EXPECT_FALSE(Bought("aurelle-gt"));
  EXPECT_FALSE(platform::SaveFile::Exists("save.es3"));
  // Asked after the stage, this tells that an import took place in this run. It is false again
  // after the restart below, so the notice has no reason to return.
  EXPECT_TRUE(OldLocalDataMigration::MigrationWasRequired());

  // The garage tells the player once.
  int panels = 0;
  engine::Templates::Register({"MigrationNotice", [&panels](engine::GameObject& root) {
                                 ++panels;
                                 engine::GameObject& ok = engine::CreateGameObject("OK", &root.transform());
                                 ok.AddComponent<engine::Button>();
                               }});
  auto& notice = engine::CreateGameObject("Notice").AddComponent<DataMigration::MessageToUserAboutDataMigration_UI>();
  notice.messagePanelTemplate = "MigrationNotice";
  app->RunFrame(1.0 / 60.0);
  ASSERT_EQ(panels, 1);
  auto* button = engine::FindObjectOfType<engine::Button>();
  ASSERT_NE(button, nullptr);
  // Raising the event acts as a press. The panel disappears with the next frame, and the stored
  // flag remembers that it was shown.
  button->onClick.Raise();
  app->RunFrame(1.0 / 60.0);
  EXPECT_EQ(engine::FindObjectOfType<engine::Button>(), nullptr);
  EXPECT_TRUE(
      StorageServices::AvailableStorages::LocalStorageService().GetBool("MessageToUserAboutDataMigrationWasShown"));

  // A second old file on the same main store is not imported again.
  Restart();
  WriteOldSave(OldPassword(), 999, {});
  Restart();
  EXPECT_FALSE(OldLocalDataMigration::MigrationToCloudIsRequired());
  RunStage();
  // Still 4200: the 999 in the second file was neither added nor put in its place.
  EXPECT_EQ(UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits(), 4200);
  EXPECT_FALSE(OldLocalDataMigration::MigrationWasRequired());
}

TEST_F(MigrationTest, AnUnreadableFileIsLoggedLeftAloneAndNotTriedAgain) {
  WriteOldSave("another password", 500, {{"car_super", true}});
  Restart();
  RunStage();
  EXPECT_TRUE(platform::SaveFile::Exists("save.es3"));
  EXPECT_FALSE(OldLocalDataMigration::MigrationWasRequired());
  EXPECT_EQ(UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits(), 0);
  // The flag is set although nothing was imported, and that is what prevents another attempt at
  // the next start. The file itself stays on disk.
  EXPECT_TRUE(StorageServices::AvailableStorages::MainStorageService().GetBool("OldLocalDataIsMigratedToCloud"));
  Restart();
  EXPECT_FALSE(OldLocalDataMigration::MigrationToCloudIsRequired());
}

TEST_F(MigrationTest, AMissingKeyKeepsWhatWasImportedBeforeIt) {
  {
    auto file = platform::SaveFile::Open("save.es3", OldPassword());
    // Only the wallet is written, so the import finds 300 credits and then fails on the missing
    // purchased_cars. What was already credited stays, but the file is not deleted and the
    // migration does not count as done.
    file->Save("wallet", std::int32_t{300});
  }
  Restart();
  RunStage();
  EXPECT_EQ(UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits(), 300);
  EXPECT_TRUE(platform::SaveFile::Exists("save.es3"));
  EXPECT_FALSE(OldLocalDataMigration::MigrationWasRequired());
}

TEST_F(MigrationTest, NothingToImportFinishesAtOnce) {
  auto& stage =
      engine::CreateGameObject("Migration").AddComponent<DataMigration::OldLocalDataMigrationInitializationStage>();
  stage.Initialize();
  // True without running a single frame, unlike a stage that has a file to import.
  EXPECT_TRUE(stage.IsInitialized());
  // The flag stays unset, so it records an attempt on a file and not merely that the stage ran.
  EXPECT_FALSE(StorageServices::AvailableStorages::MainStorageService().GetBool("OldLocalDataIsMigratedToCloud"));
}

}  // namespace
