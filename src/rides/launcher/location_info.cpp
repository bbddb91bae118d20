/*
 * Reads a location and its table of ride modes from JSON, searches that table by mode, and packs
 * it into bytes and back. The authored list fills the table through ReadLaunchingData and
 * AddRideMode, after which OnAfterDeserialize replaces it if readable saved bytes are present. The
 * bytes hold class names, so a new launching-data class has to be added to LaunchingDataClassName,
 * CreateLaunchingData and ReadLaunchingData alike. Lookups share FindEntry, so the first matching
 * entry wins everywhere.
 */
#include "rides/launcher/location_info.h"

#include <optional>
#include <typeinfo>

#include "engine/core/log.h"
#include "rides/modes/ride_modes.h"

namespace Gameplay::RideModes {

namespace {

/// The stored form of one mode-table entry: both classes by name and every launching-data value.
struct SavedRideModeEntry {
  std::string rideMode;
  std::string launchingData;
  // The settings and the duration are filled for drift data only; entries of other classes are
  // written with the defaults.
  Scoring::DriftPointsCollectingSettings settings;
  float sessionDuration = 0;
  float position[3] = {0, 0, 0};
  float rotation[4] = {1, 0, 0, 0};  // w, x, y, z

  template <class A>
  void serialize(A& a) {
    // This order is the byte layout, so reordering or inserting a field would make tables saved
    // earlier unreadable or put their values in the wrong fields.
    a(rideMode, launchingData, settings, sessionDuration, position[0], position[1], position[2], rotation[0],
      rotation[1], rotation[2], rotation[3]);
  }
};

struct SavedRideModes {
  std::vector<SavedRideModeEntry> entries;
  template <class A>
  void serialize(A& a) {
    a(entries);
  }
};

// Gives an empty name for a class outside these three; CreateLaunchingData turns that into null,
// so such an entry comes back without data.
std::string LaunchingDataClassName(const RideModeLaunchingDataBase& data) {
  if (dynamic_cast<const DriftRideModeLaunchingData*>(&data)) return "DriftRideModeLaunchingData";
  if (dynamic_cast<const RacingRideModeLaunchingData*>(&data)) return "RacingRideModeLaunchingData";
  if (dynamic_cast<const TestDriveRideModeLaunchingData*>(&data)) return "TestDriveRideModeLaunchingData";
  return {};
}

// Returns the spawn-pose base so that OnAfterDeserialize can set the pose without knowing the
// class. An empty or unknown name gives null.
std::unique_ptr<SpawnPoseLaunchingData> CreateLaunchingData(const std::string& className) {
  if (className == "DriftRideModeLaunchingData") return std::make_unique<DriftRideModeLaunchingData>();
  if (className == "RacingRideModeLaunchingData") return std::make_unique<RacingRideModeLaunchingData>();
  if (className == "TestDriveRideModeLaunchingData") return std::make_unique<TestDriveRideModeLaunchingData>();
  return nullptr;
}

}  // namespace

// Picks the class by "type" and lets that class read its fields from the same object. A missing,
// non-string or unknown "type" throws ContentError, which the caller extends with the entry's
// position.
std::unique_ptr<RideModeLaunchingDataBase> ReadLaunchingData(const nlohmann::json& j) {
  if (!j.is_object() || !j.contains("type") || !j["type"].is_string()) {
    throw engine::ContentError("type", "expected the launching data's class name");
  }
  const std::string type = j["type"].get<std::string>();
  if (type == "DriftRideModeLaunchingData") {
    auto data = std::make_unique<DriftRideModeLaunchingData>();
    // The pointer has the concrete type here, so overload resolution picks the reader of this
    // class.
    from_json(j, *data);
    return data;
  }
  if (type == "RacingRideModeLaunchingData") {
    auto data = std::make_unique<RacingRideModeLaunchingData>();
    from_json(j, *data);
    return data;
  }
  if (type == "TestDriveRideModeLaunchingData") {
    auto data = std::make_unique<TestDriveRideModeLaunchingData>();
    from_json(j, *data);
    return data;
  }
  throw engine::ContentError("type", "no launching data is called " + type);
}

void from_json(const nlohmann::json& j, LocationInfo& self) {
  if (!j.is_object()) throw engine::ContentError("LocationInfo", "expected an object");
  // The cast selects the reader of the base class; without it this function would call itself
  // without end.
  from_json(j, static_cast<Car::Management::ContentAssetGUID&>(self));
  engine::json_detail::ReadField(j, "sceneAssetReference", self.sceneAssetReference.sceneName);
  engine::json_detail::ReadField(j, "locationName", self.locationName);
  engine::json_detail::ReadField(j, "previewSprite", self.previewSprite);
  engine::json_detail::ReadField(j, "savedSupportedRideModes", self.savedSupportedRideModes);
  if (auto it = j.find("supportedRideModes"); it != j.end()) {
    if (!it->is_array()) throw engine::ContentError("supportedRideModes", "expected a list of {\"key\", \"value\"}");
    // Cleared only when the list is present, so an object without it leaves the table as it was.
    self.supportedRideModes.clear();
    for (std::size_t i = 0; i < it->size(); ++i) {
      const std::string where = "supportedRideModes[" + std::to_string(i) + "]";
      const nlohmann::json& pair = (*it)[i];
      if (!pair.is_object() || !pair.contains("key") || !pair["key"].is_string() || !pair.contains("value")) {
        throw engine::ContentError(where, "expected {\"key\": mode class, \"value\": {\"type\": ...}}");
      }
      std::unique_ptr<RideModeBase> mode = CreateRideMode(pair["key"].get<std::string>());
      // An unknown mode name in the authored list is an error, unlike in the saved bytes, where
      // the entry is kept without a mode.
      if (!mode) throw engine::ContentError(where + ".key", "no ride mode is called " + pair["key"].get<std::string>());
      try {
        self.AddRideMode(std::move(mode), ReadLaunchingData(pair["value"]));
      } catch (const engine::ContentError& e) {
        // Puts the entry's path before the inner field and cuts the old prefix from the message.
        // For the field "type", 4 + 2 = 6 characters go, which is "type: ", and the field becomes
        // "supportedRideModes[0].value.type". This relies on what() starting with the field and a
        // two-character separator.
        throw engine::ContentError(where + ".value." + e.field(), std::string(e.what()).substr(e.field().size() + 2));
      }
    }
  }
  // Runs last so that saved bytes take precedence over the authored list read above.
  self.OnAfterDeserialize();
}

// Takes ownership of both objects and does not look for duplicates: a second entry for the same
// mode is kept, but lookups stop at the first.
void LocationInfo::AddRideMode(std::unique_ptr<RideModeBase> mode, std::unique_ptr<RideModeLaunchingDataBase> data) {
  supportedRideModes.push_back({std::move(mode), std::move(data)});
}

// Skips entries without a mode, which OnAfterDeserialize can produce. The returned pointer points
// into the vector, so it must not be kept across a change to the table.
const LocationInfo::SupportedRideMode* LocationInfo::FindEntry(const RideModeBase& mode) const {
  for (const SupportedRideMode& entry : supportedRideModes) {
    if (entry.mode && entry.mode->SameModeAs(mode)) return &entry;
  }
  return nullptr;
}

// The result says whether the mode is offered, not whether it has data: an entry with null data
// gives true and a null pointer.
bool LocationInfo::TryGetRideLaunchingData(const RideModeBase& mode, RideModeLaunchingDataBase*& data) const {
  const SupportedRideMode* entry = FindEntry(mode);
  data = entry ? entry->data.get() : nullptr;
  return entry != nullptr;
}

RideModeBase* LocationInfo::GetSupportedRideMode(const RideModeBase& mode) const {
  const SupportedRideMode* entry = FindEntry(mode);
  return entry ? entry->mode.get() : nullptr;
}

bool LocationInfo::ContainsRideMode(const RideModeBase& mode) const { return FindEntry(mode) != nullptr; }

void LocationInfo::OnBeforeSerialize() {
  SavedRideModes saved;
  for (const SupportedRideMode& entry : supportedRideModes) {
    SavedRideModeEntry out;
    // An entry lacking its mode or its data is still written, with an empty name, so the count and
    // order of the table are kept.
    out.rideMode = entry.mode ? RideModeClassName(*entry.mode) : std::string();
    if (const RideModeLaunchingDataBase* data = entry.data.get()) {
      out.launchingData = LaunchingDataClassName(*data);
      const engine::Vector3 p = data->DefaultSpawnPosition();
      const engine::Quaternion r = data->DefaultSpawnRotation();
      out.position[0] = p.x;
      out.position[1] = p.y;
      out.position[2] = p.z;
      out.rotation[0] = r.w;
      out.rotation[1] = r.x;
      out.rotation[2] = r.y;
      out.rotation[3] = r.z;
      if (const auto* drift = dynamic_cast<const DriftRideModeLaunchingData*>(data)) {
        out.settings = drift->settings;
        out.sessionDuration = drift->sessionDuration;
      }
    }
    saved.entries.push_back(std::move(out));
  }
  savedSupportedRideModes = engine::ToBytes(saved);
}

// Replaces the whole table or nothing: empty or unreadable bytes leave the present entries in
// place.
void LocationInfo::OnAfterDeserialize() {
  if (savedSupportedRideModes.empty()) return;
  std::optional<SavedRideModes> saved = engine::FromBytes<SavedRideModes>(savedSupportedRideModes);
  if (!saved) {
    engine::Log::Warning("Location {}: its saved ride modes cannot be read; the authored table stays", ID());
    return;
  }
  std::vector<SupportedRideMode> table;
  for (const SavedRideModeEntry& in : saved->entries) {
    SupportedRideMode entry;
    // An unknown name gives a null mode; the entry stays in the table, but FindEntry passes over
    // it.
    entry.mode = CreateRideMode(in.rideMode);
    std::unique_ptr<SpawnPoseLaunchingData> data = CreateLaunchingData(in.launchingData);
    if (data) {
      data->SetDefaultSpawnPose({in.position[0], in.position[1], in.position[2]},
                                engine::Quaternion(in.rotation[0], in.rotation[1], in.rotation[2], in.rotation[3]));
      if (auto* drift = dynamic_cast<DriftRideModeLaunchingData*>(data.get())) {
        drift->settings = in.settings;
        drift->sessionDuration = in.sessionDuration;
      }
    }
    entry.data = std::move(data);
    table.push_back(std::move(entry));
  }
  // The old entries are destroyed here, so mode and data pointers obtained from earlier lookups
  // are no longer valid.
  supportedRideModes = std::move(table);
}

}  // namespace Gameplay::RideModes
