#pragma once
/// The location catalogue: the locations offered for single-player rides in authored order, and the location of
/// every test drive. Read once from "ContentHolders/LocationsInfoHolder" and kept for the run.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "rides/launcher/location_info.h"

namespace Gameplay::RideModes {

class LocationsInfoHolder {
 public:
  static constexpr const char* kResourcePath = "ContentHolders/LocationsInfoHolder";
  static LocationsInfoHolder& Instance();

  LocationInfo* TestDriveLocation() const { return testDriveLocation.get(); }
  /// A new list of every location in catalogue order; changing it does not change the catalogue.
  std::vector<LocationInfo*> GetAllLocationsInfos() const;
  /// The location stored under `id`; false and none when the catalogue does not hold it.
  bool TryGetLocationInfo(const std::string& id, LocationInfo*& location) const;

  friend void from_json(const nlohmann::json& j, LocationsInfoHolder& self);

 private:
  std::unique_ptr<LocationInfo> testDriveLocation;
  std::vector<std::pair<std::string, std::unique_ptr<LocationInfo>>> locations;  // id -> location
};

}  // namespace Gameplay::RideModes
