/*
 * Creates the game's stores on demand and keeps them in one shared state for the run. Choosing a
 * guest or cloud store records the choice as a flag in the local store, then makes the new store
 * the last active one. The first call to `MainStorageService` copies that last active store into
 * its own slot, so a choice made later changes what `GetStorageService` returns but not the main
 * store.
 */
#include "app_services/storage/available_storages.h"

#include <vector>

#include "app_services/storage/encrypted_file_storage.h"
#include "app_services/storage/native_platform_cloud.h"
#include "engine/core/globals.h"
#include "engine/scene/application.h"

namespace StorageServices {
namespace {

constexpr const char* kGuestStorageWasUsedKey = "GuestStorageWasUsed";
constexpr const char* kCloudStorageWasUsedKey = "CloudStorageWasUsed";
// Must equal the key the settings stage reads its snapshot under, or `CloudStorageWasUsed` would
// miss a stored snapshot.
constexpr const char* kSavableGameSettingsKey = "SavableGameSettings";

// `m_LastActiveStorageService` follows every choice, while `m_StorageService` is filled once and
// then left alone.
struct StorageState {
  std::shared_ptr<ILocalStorageService> localEncryptedFile;
  std::shared_ptr<IStorageService> m_StorageService;
  std::shared_ptr<IStorageService> m_LastActiveStorageService;
  // Every store handed out stays alive for the run: a caller may still hold one that a later choice replaced.
  std::vector<std::shared_ptr<IStorageService>> created;
};

StorageState& State() { return engine::Globals::Get<StorageState>(); }

// The list takes its own copy of the pointer before the move, so the returned reference stays
// valid after another store becomes the last active one.
IStorageService& Keep(std::shared_ptr<IStorageService> store) {
  StorageState& state = State();
  state.created.push_back(store);
  state.m_LastActiveStorageService = std::move(store);
  return *state.m_LastActiveStorageService;
}

std::string Password(const char* configKey) { return engine::Application::Current().config().GetString(configKey); }

}  // namespace

ILocalStorageService& AvailableStorages::LocalEncryptedFile() {
  StorageState& state = State();
  if (!state.localEncryptedFile) {
    state.localEncryptedFile = std::make_shared<EncryptedFileStorage>(kLocalFileName, Password("localSavePassword"));
  }
  return *state.localEncryptedFile;
}

ILocalStorageService& AvailableStorages::LocalStorageService() { return LocalEncryptedFile(); }

IStorageService& AvailableStorages::MainStorageService() {
  StorageState& state = State();
  // The guest fallback runs only when no store has been chosen; it fills
  // `m_LastActiveStorageService`, which makes the next assignment non-null.
  if (!state.m_StorageService) {
    if (!state.m_LastActiveStorageService) AvailableStorageResolver::SetGuestStorageAsMain();
    state.m_StorageService = state.m_LastActiveStorageService;
  }
  return *state.m_StorageService;
}

bool AvailableStorageResolver::GuestStorageWasUsed() {
  return AvailableStorages::LocalStorageService().GetBool(kGuestStorageWasUsedKey);
}

void AvailableStorageResolver::SetGuestStorageWasUsed(bool used) {
  AvailableStorages::LocalStorageService().SetBool(kGuestStorageWasUsedKey, used);
}

bool AvailableStorageResolver::CloudStorageWasUsed() {
  ILocalStorageService& local = AvailableStorages::LocalStorageService();
  // The snapshot counts by its presence alone; its content is not read here.
  return local.GetBool(kCloudStorageWasUsedKey) || local.HasKey(kSavableGameSettingsKey);
}

void AvailableStorageResolver::SetCloudStorageWasUsed(bool used) {
  AvailableStorages::LocalStorageService().SetBool(kCloudStorageWasUsedKey, used);
}

IStorageService& AvailableStorageResolver::GetStorageService() {
  StorageState& state = State();
  if (state.m_LastActiveStorageService) return *state.m_LastActiveStorageService;
  return SetGuestStorageAsMain();
}

// The flag goes to the local store, not to the guest file, so it can be read before a main store
// exists. Each call creates a new store object over the same file name.
IStorageService& AvailableStorageResolver::SetGuestStorageAsMain() {
  SetGuestStorageWasUsed(true);
  return Keep(std::make_shared<EncryptedFileStorage>(kGuestFileName, Password("guestSavePassword")));
}

IStorageService& AvailableStorageResolver::SetPlatformSpecificCloudStorageAsMain() {
  SetCloudStorageWasUsed(true);
  return Keep(std::make_shared<NativePlatformCloud>());
}

std::string SavingKeys::GetSavableCarTuningDatasetKey(const std::string& targetCar) {
  return targetCar + "SavableTuningDataset";
}

std::string SavingKeys::GetCarBoughtKey(const std::string& targetCar) { return targetCar + "CarIsBought"; }

// Car "A" with component "B" gives "ABIsBought". These strings address saved progress, so a
// changed suffix makes existing entries read as absent.
std::string SavingKeys::GetBoughtTuningComponentStateKey(const std::string& targetCar,
                                                         const std::string& tuningComponent) {
  return targetCar + tuningComponent + "IsBought";
}

}  // namespace StorageServices
