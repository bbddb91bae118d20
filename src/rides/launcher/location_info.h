#pragma once
/// A ride location: its scene, its name and picture for the launch card, and the modes it offers with each mode's
/// launching data, in authored order.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app_services/scene_loading/animated_scene_loader_ui.h"
#include "cars/model/content_asset_guid.h"
#include "engine/assets/binary_record.h"
#include "rides/modes/ride_mode_base.h"

namespace Gameplay::RideModes {

class LocationInfo : public Car::Management::ContentAssetGUID {
 public:
  /// One offered mode and its data on this location.
  struct SupportedRideMode {
    std::unique_ptr<RideModeBase> mode;
    std::unique_ptr<RideModeLaunchingDataBase> data;
  };

  std::string locationName;
  std::string previewSprite;  // picture name of the launch card
  std::vector<SupportedRideMode> supportedRideModes;

  const SceneLoading::SceneReference& SceneAssetReference() const { return sceneAssetReference; }
  void SetSceneAssetReference(SceneLoading::SceneReference scene) { sceneAssetReference = std::move(scene); }

  /// The data of the first entry whose mode has the class of `mode`; false and none when there is none.
  bool TryGetRideLaunchingData(const RideModeBase& mode, RideModeLaunchingDataBase*& data) const;
  /// The mode of that first matching entry, or none.
  RideModeBase* GetSupportedRideMode(const RideModeBase& mode) const;
  bool ContainsRideMode(const RideModeBase& mode) const;

  /// Adds an entry at the end (content built in code, tests).
  void AddRideMode(std::unique_ptr<RideModeBase> mode, std::unique_ptr<RideModeLaunchingDataBase> data);

  /// Packs the mode table into `savedSupportedRideModes` before the asset is written.
  void OnBeforeSerialize();
  /// Rebuilds the mode table from `savedSupportedRideModes` after the asset is read, when the bytes are there.
  void OnAfterDeserialize();
  const engine::Bytes& SavedSupportedRideModes() const { return savedSupportedRideModes; }

  /// Reads the authored asset: `sceneAssetReference` (a scene name), the names, `supportedRideModes` as a list of
  /// {"key": mode class, "value": {"type": launching-data class, its fields...}} and optional saved bytes.
  friend void from_json(const nlohmann::json& j, LocationInfo& self);

 private:
  const SupportedRideMode* FindEntry(const RideModeBase& mode) const;

  SceneLoading::SceneReference sceneAssetReference;
  engine::Bytes savedSupportedRideModes;
};

/// The launching data of one mode from its authored form; none for an unknown "type".
std::unique_ptr<RideModeLaunchingDataBase> ReadLaunchingData(const nlohmann::json& j);

}  // namespace Gameplay::RideModes
