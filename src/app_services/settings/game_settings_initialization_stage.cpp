/*
 * Fetches the settings snapshot from the local store and applies it in a routine, reporting
 * progress as it goes. `_isInitialized` turns true only after the closing wait, and from then on
 * `Initialize` does nothing.
 */
#include "app_services/settings/game_settings_initialization_stage.h"

#include "app_services/settings/game_settings.h"
#include "app_services/storage/available_storages.h"
#include "engine/assets/binary_record.h"
#include "engine/core/log.h"

namespace Settings {

void GameSettingsInitializationStage::Initialize() {
  if (_isInitialized) return;
  StartRoutine(ApplySettings());
}

engine::Routine GameSettingsInitializationStage::ApplySettings() {
  _progress = 0.25F;
  std::optional<engine::Bytes> bytes;
  StorageServices::AvailableStorages::LocalStorageService().TryGetBytes(kSavableGameSettingsKey, bytes);
  _progress = 0.5F;
  std::optional<SavableGameSettings> snapshot;
  if (bytes && !bytes->empty()) {
    snapshot = engine::FromBytes<SavableGameSettings>(*bytes);
    if (!snapshot) engine::Log::Error("The stored settings cannot be read; the defaults are used");
  }
  // A missing key, an empty array and bytes that fail to decode all end here. Only these three
  // values are set; the other settings take their defaults when first read.
  if (!snapshot) {
    GameSettings::SetFrameRate(60);
    GameSettings::SetScreenResolutionPercentage(100);
    GameSettings::SetUseAutomaticGearbox(true);
    _progress = 0.75F;
    co_await engine::WaitForSeconds(1);
  } else {
    _progress = 0.75F;
    GameSettings::SetUpGameSetting(*snapshot);
    co_await engine::WaitForSeconds(0.25);
  }
  _progress = 1;
  _isInitialized = true;
}

}  // namespace Settings
