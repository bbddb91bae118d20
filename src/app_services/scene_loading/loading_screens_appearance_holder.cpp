/*
 * Loads the table of looks per ride mode and answers lookups in it. On first use Instance reads
 * the asset, rebuilds the table from its two parallel lists and keeps the pointer.
 * OnBeforeSerialize does the reverse, so both must pair entries by index.
 */
#include "app_services/scene_loading/loading_screens_appearance_holder.h"

#include "engine/assets/assets.h"
#include "engine/core/globals.h"
#include "engine/core/log.h"

namespace SceneLoading {

namespace {
/// The ride-mode list in the serializer's form: a record of one field.
struct RideModeList {
  std::vector<std::string> rideModes;
  template <class A>
  void serialize(A& a) {
    a(rideModes);
  }
};

struct HolderSlot {
  LoadingScreensAppearanceHolder* _loadingScreensAppearanceHolder = nullptr;
};
}  // namespace

LoadingScreensAppearanceHolder& LoadingScreensAppearanceHolder::Instance() {
  HolderSlot& slot = engine::Globals::Get<HolderSlot>();
  if (!slot._loadingScreensAppearanceHolder) {
    auto& holder = engine::Assets::Load<LoadingScreensAppearanceHolder>(kResourcePath);
    // The table is rebuilt before the pointer is stored, so later calls find it ready and do not
    // append the entries again.
    holder.OnAfterDeserialize();
    slot._loadingScreensAppearanceHolder = &holder;
  }
  return *slot._loadingScreensAppearanceHolder;
}

bool LoadingScreensAppearanceHolder::TryGetAppearanceData(const std::string& targetRideMode,
                                                          LoadingScreenAppearance& appearance) const {
  for (const auto& [rideMode, look] : loadingScreensAppearanceData) {
    if (rideMode == targetRideMode) {
      appearance = look;
      return true;
    }
  }
  // Resets the output so that the caller does not go on with a look left from before.
  appearance = LoadingScreenAppearance{};
  return false;
}

void LoadingScreensAppearanceHolder::OnBeforeSerialize() {
  _tempRideModes.clear();
  tempLoadingScreensAppearanceData.clear();
  for (const auto& [rideMode, look] : loadingScreensAppearanceData) {
    _tempRideModes.push_back(rideMode);
    tempLoadingScreensAppearanceData.push_back(look);
  }
  // Written last, once the names are gathered in the same order as the looks.
  savedTempRideModes = engine::ToBytes(RideModeList{_tempRideModes});
}

void LoadingScreensAppearanceHolder::OnAfterDeserialize() {
  // Unreadable bytes give a warning and no entries; empty bytes give no entries silently.
  std::optional<RideModeList> list = engine::FromBytes<RideModeList>(savedTempRideModes);
  if (!list && !savedTempRideModes.empty()) engine::Log::Warning("loading screens: the ride-mode list is unreadable");
  _tempRideModes = list ? list->rideModes : std::vector<std::string>{};
  if (!_tempRideModes.empty()) {
    // A look missing from the parallel list would leave its mode without one: stop at the shorter list.
    const std::size_t count = std::min(_tempRideModes.size(), tempLoadingScreensAppearanceData.size());
    // Three modes with two looks give two entries and a warning about one. Surplus looks are
    // dropped without a warning.
    if (count < _tempRideModes.size())
      engine::Log::Warning("loading screens: {} ride modes have no look", _tempRideModes.size() - count);
    for (std::size_t i = 0; i < count; ++i) {
      loadingScreensAppearanceData.emplace_back(_tempRideModes[i], tempLoadingScreensAppearanceData[i]);
    }
    // The table now holds everything, so the working copies are released.
    _tempRideModes.clear();
    tempLoadingScreensAppearanceData.clear();
  }
}

}  // namespace SceneLoading
