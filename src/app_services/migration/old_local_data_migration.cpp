/*
 * Imports the old save file during start-up and leaves two marks behind. The flag in the main
 * store is permanent and stops another import; the one in the globals lasts for this run and tells
 * the garage notice that there is something to say. Control goes from the stage to MigrateToCloud,
 * and later, independently, from the notice's Start to MigrationWasRequired. The table of old car
 * keys is needed only during the import itself.
 */
#include "app_services/migration/old_local_data_migration.h"

#include "app_services/profile/cloud_wallet.h"
#include "app_services/storage/available_storages.h"
#include "cars/model/car_entities_holder.h"
#include "cars/model/car_entity_processor.h"
#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "engine/scene/templates.h"
#include "engine/ui/button.h"
#include "platform/storage/save_file.h"

namespace DataMigration {
namespace {

// Names a flag that is kept between runs; under another name it would read as unset, and an old
// file still present would be imported again.
constexpr const char* kMigratedKey = "OldLocalDataIsMigratedToCloud";
// These two must match the names inside the old save file.
constexpr const char* kWalletKey = "wallet";
constexpr const char* kPurchasedCarsKey = "purchased_cars";

struct MigrationState {
  bool _migrationWasRequired = false;
};

/// Why an import stopped.
struct ImportError {
  // Ends the log sentence "The old save file could not be imported: ...", so "it" in the texts
  // below means that file.
  std::string reason;
};

}  // namespace

// --- the table of old car keys ---

DataMigrationKeysHolder& DataMigrationKeysHolder::Instance() {
  auto& holder = engine::Assets::Load<DataMigrationKeysHolder>(kResourcePath);
  // Parsing fills only the ids. The car pointers are looked up here, once, on the first access, so
  // the car catalogue is not needed while the table is being read.
  if (!holder._resolved) {
    holder._resolved = true;
    for (const auto& [oldKey, id] : holder._carIds) {
      holder.cars[oldKey] = &Car::Management::CarEntitiesHolder::Instance().GetCarEntity(id);
    }
  }
  return holder;
}

// Without "cars" the table stays empty, while an entry of the wrong shape throws and is not
// skipped. If an old key is listed twice, the later pair wins.
void from_json(const nlohmann::json& j, DataMigrationKeysHolder& self) {
  const auto it = j.find("cars");
  if (it == j.end()) return;
  if (!it->is_array()) throw engine::ContentError("cars", "expected a list of {\"key\", \"value\"} pairs");
  for (const nlohmann::json& pair : *it) {
    if (!pair.is_object() || !pair.contains("key") || !pair.contains("value") || !pair["key"].is_string() ||
        !pair["value"].is_string()) {
      throw engine::ContentError("cars", "expected {\"key\": old car key, \"value\": car id}");
    }
    self._carIds[pair["key"].get<std::string>()] = pair["value"].get<std::string>();
  }
}

// --- the import ---

bool OldLocalDataMigration::IsMigratedToCloud() {
  return StorageServices::AvailableStorages::MainStorageService().GetBool(kMigratedKey);
}

void OldLocalDataMigration::SetIsMigratedToCloud(bool migrated) {
  StorageServices::AvailableStorages::MainStorageService().SetBool(kMigratedKey, migrated);
}

bool OldLocalDataMigration::MigrationToCloudIsRequired() {
  return !IsMigratedToCloud() && platform::SaveFile::Exists(kOldSaveFile);
}

bool OldLocalDataMigration::MigrationWasRequired() {
  return engine::Globals::Get<MigrationState>()._migrationWasRequired;
}

void OldLocalDataMigration::MigrateToCloud() {
  // Makes the same test as MigrationToCloudIsRequired, so a direct call with nothing to import
  // does nothing.
  if (IsMigratedToCloud() || !platform::SaveFile::Exists(kOldSaveFile)) return;
  try {
    std::string error;
    const auto file = platform::SaveFile::OpenExisting(
        kOldSaveFile, engine::Application::Current().config().GetString("oldSavePassword"), error);
    if (!file) throw ImportError{error};
    {
      // The credits, the cars and the flag land together, so that a game cut short never imports twice.
      const StorageServices::StorageWriteBatch import(StorageServices::AvailableStorages::MainStorageService());
      const auto wallet = file->Load<std::int32_t>(kWalletKey);
      if (!wallet) throw ImportError{"it has no \"wallet\""};
      UserProfile::CloudUserRuntimeProfile::Wallet().FillUp(*wallet);
      const auto purchased = file->Load<platform::BoolMap>(kPurchasedCarsKey);
      if (!purchased) throw ImportError{"it has no \"purchased_cars\""};
      // Goes through the table and not the file, so an old key the table does not know is ignored.
      // Only an entry that is true has an effect: with {"a": true, "b": false} car "a" becomes
      // bought and "b" is left as it is, never taken away.
      for (const auto& [oldKey, car] : DataMigrationKeysHolder::Instance().cars) {
        auto it = purchased->find(oldKey);
        if (it != purchased->end() && it->second && car)
          Car::Management::CarEntityProcessor::SetCarBoughtState(*car, true);
      }
      SetIsMigratedToCloud(true);
    }
    // The file is deleted only after the batch's scope has closed, so it is still there while the
    // import is being written.
    if (!platform::SaveFile::Delete(kOldSaveFile)) throw ImportError{"it could not be deleted"};
    // Set last: the notice appears only if the import and the deletion both succeeded.
    engine::Globals::Get<MigrationState>()._migrationWasRequired = true;
  } catch (const ImportError& e) {
    engine::Log::Error("The old save file could not be imported: {}", e.reason);
    // Both handlers set the flag, which keeps a file that fails from being tried again at each
    // start. ImportError does not derive from std::exception, so it needs a handler of its own.
    SetIsMigratedToCloud(true);
  } catch (const std::exception& e) {
    engine::Log::Error("The old save file could not be imported: {}", e.what());
    SetIsMigratedToCloud(true);
  }
}

// --- the stage ---

void OldLocalDataMigrationInitializationStage::Initialize() {
  if (_isInitialized) return;
  StartRoutine(Migrate());
}

engine::Routine OldLocalDataMigrationInitializationStage::Migrate() {
  // With nothing to import the routine goes straight to finished without a wait. Otherwise the
  // import runs without yielding, and the one-second wait after it gives the runner frames in
  // which to show this stage's status.
  if (OldLocalDataMigration::MigrationToCloudIsRequired()) {
    _progress = 0.5F;
    OldLocalDataMigration::MigrateToCloud();
    _progress = 0.75F;
    co_await engine::WaitForSeconds(1);
  }
  _progress = 1;
  _isInitialized = true;
}

// --- the garage notice ---

void MessageToUserAboutDataMigration_UI::Start() {
  if (!OldLocalDataMigration::MigrationWasRequired()) return;
  if (StorageServices::AvailableStorages::LocalStorageService().GetBool(_messageWasShownKey)) return;
  if (!engine::Templates::Has(messagePanelTemplate)) {
    engine::Log::Error("The data-migration notice has no template {}", messagePanelTemplate);
    return;
  }
  engine::GameObject& panel =
      engine::Templates::Instantiate(messagePanelTemplate, targetMessagePanelInstanceTransform.get());
  engine::Button* button = panel.GetComponentInChildren<engine::Button>(true);
  if (!button) return;
  // The button handler may outlive the panel, so it holds a tracked reference and tests it before
  // destroying.
  const engine::Ref<engine::GameObject> panelRef(&panel);
  button->onClick.Add(panel, [panelRef] {
    // Stored on the press and not when the panel appears, so a notice left unanswered comes back
    // if this component starts again in the same run.
    StorageServices::AvailableStorages::LocalStorageService().SetBool(_messageWasShownKey, true);
    if (panelRef) engine::Destroy(*panelRef);
  });
}

}  // namespace DataMigration
