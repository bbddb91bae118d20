/*
 * Reads the location catalogue from JSON and answers lookups by id or as a list. The holder owns
 * the locations and gives out plain pointers, which callers must not delete and which stay valid
 * as long as the holder keeps the entries. Reading refuses a repeated id, and errors inside a
 * location are rethrown with the path of the entry they came from.
 */
#include "rides/launcher/locations_info_holder.h"

#include "engine/assets/assets.h"

namespace Gameplay::RideModes {

LocationsInfoHolder& LocationsInfoHolder::Instance() {
  return engine::Assets::Load<LocationsInfoHolder>(kResourcePath);
}

std::vector<LocationInfo*> LocationsInfoHolder::GetAllLocationsInfos() const {
  std::vector<LocationInfo*> all;
  all.reserve(locations.size());
  for (const auto& entry : locations) all.push_back(entry.second.get());
  return all;
}

// A linear search, since the pairs sit in a vector to keep their authored order. from_json also
// uses it to detect repeated keys.
bool LocationsInfoHolder::TryGetLocationInfo(const std::string& id, LocationInfo*& location) const {
  location = nullptr;
  for (const auto& entry : locations) {
    if (entry.first == id) {
      location = entry.second.get();
      return true;
    }
  }
  return false;
}

void from_json(const nlohmann::json& j, LocationsInfoHolder& self) {
  if (!j.is_object()) throw engine::ContentError("LocationsInfoHolder", "expected an object");
  if (auto it = j.find("testDriveLocation"); it != j.end()) {
    auto location = std::make_unique<LocationInfo>();
    try {
      from_json(*it, *location);
    } catch (const engine::ContentError& e) {
      // For the inner message "LocationInfo: expected an object", 12 + 2 = 14 characters are cut
      // and "expected an object" remains, now under the longer path.
      throw engine::ContentError("testDriveLocation." + e.field(), std::string(e.what()).substr(e.field().size() + 2));
    }
    // Assigned only after the read succeeded, so a throw leaves the earlier test-drive location in
    // place.
    self.testDriveLocation = std::move(location);
  }
  if (auto it = j.find("locations"); it != j.end()) {
    if (!it->is_array()) throw engine::ContentError("locations", "expected a list of {\"key\", \"value\"} pairs");
    // Emptied before the loop; otherwise reading into a filled holder would reject its own ids as
    // repeated.
    self.locations.clear();
    for (std::size_t i = 0; i < it->size(); ++i) {
      const std::string where = "locations[" + std::to_string(i) + "]";
      const nlohmann::json& pair = (*it)[i];
      if (!pair.is_object() || !pair.contains("key") || !pair["key"].is_string() || !pair.contains("value")) {
        throw engine::ContentError(where, "expected {\"key\": \"...\", \"value\": {...}}");
      }
      const std::string id = pair["key"].get<std::string>();
      LocationInfo* existing = nullptr;
      // Checked before the location is read; the search returns the first match, so a second entry
      // under this id could not be found by it.
      if (self.TryGetLocationInfo(id, existing)) throw engine::ContentError(where, "the key " + id + " appears twice");
      auto location = std::make_unique<LocationInfo>();
      try {
        from_json(pair["value"], *location);
      } catch (const engine::ContentError& e) {
        throw engine::ContentError(where + ".value." + e.field(), std::string(e.what()).substr(e.field().size() + 2));
      }
      self.locations.emplace_back(id, std::move(location));
    }
  }
}

}  // namespace Gameplay::RideModes
