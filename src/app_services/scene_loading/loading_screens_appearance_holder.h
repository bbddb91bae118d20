#pragma once
/// The loading screen's looks: one per ride mode, a default for modes without one, and looks of their own for the
/// way back to the garage and for online free drift. Read once from "ContentHolders/LoadingScreensAppearanceHolder".
///
/// Ride modes are named by their class ("DriftRideMode", ...), so that a look matches every instance of that class.
/// The table is authored as two parallel lists: the ride modes in the binary serializer's form
/// (`savedTempRideModes`) and their looks (`tempLoadingScreensAppearanceData`).
#include <string>
#include <utility>
#include <vector>

#include "app_services/scene_loading/loading_screen_appearance.h"
#include "engine/assets/binary_record.h"

namespace SceneLoading {

class LoadingScreensAppearanceHolder {
 public:
  static constexpr const char* kResourcePath = "ContentHolders/LoadingScreensAppearanceHolder";

  /// The holder asset, built from its lists on first read and kept for the run.
  static LoadingScreensAppearanceHolder& Instance();

  LoadingScreenAppearance defaultAppearance;
  LoadingScreenAppearance lobbyAppearance;
  LoadingScreenAppearance alphaMultiplayerAppearance;
  /// Ride-mode class -> look, in authored order.
  std::vector<std::pair<std::string, LoadingScreenAppearance>> loadingScreensAppearanceData;

  // The authored form of the table.
  engine::Bytes savedTempRideModes;
  std::vector<LoadingScreenAppearance> tempLoadingScreensAppearanceData;

  const LoadingScreenAppearance& DefaultAppearance() const { return defaultAppearance; }
  /// The look of the first entry for this ride-mode class; false and an empty look when there is none.
  bool TryGetAppearanceData(const std::string& targetRideMode, LoadingScreenAppearance& appearance) const;

  /// Copies the table into the two lists before the asset is written.
  void OnBeforeSerialize();
  /// Builds the table from the two lists after the asset is read.
  void OnAfterDeserialize();

  ZARVO_JSON_FIELDS(LoadingScreensAppearanceHolder, defaultAppearance, lobbyAppearance, alphaMultiplayerAppearance,
                    savedTempRideModes, tempLoadingScreensAppearanceData)

 private:
  std::vector<std::string> _tempRideModes;
};

}  // namespace SceneLoading
