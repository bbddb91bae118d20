#pragma once
/// The authored model of one car: name, price, physics, default look and parts, and the scene template that is
/// instantiated when the car is spawned.
#include <cstdint>
#include <map>
#include <string>

#include "cars/model/car_physics_configs.h"
#include "cars/model/car_visual_config.h"
#include "cars/model/content_asset_guid.h"
#include "cars/model/tuning_components.h"

namespace Car::Management {

class CarEntity : public ContentAssetGUID {
 public:
  std::string previewIcon;  // picture resource path of the garage car list icon
  std::string carName;
  std::int32_t price = 0;  // credits
  CalculableCarPhysicsConfig calculablePhysicsConfig;
  ReplaceableCarPhysicsConfig replaceableCarPhysicsConfig;
  CarVisualConfig visualConfig;
  TuningComponents tuningComponents;
  /// Name of the car's scene template (it carries the tag "CarEntity").
  std::string carTemplate;

  /// Resolves the authored look and parts; the car catalogue calls it once after loading.
  void ResolveDefaults() {
    visualConfig.SetDataPack(_authoredVisualConfig);
    tuningComponents.SetDataPack(_authoredTuningComponents);
  }

  friend void from_json(const nlohmann::json& j, CarEntity& self) {
    from_json(j, static_cast<ContentAssetGUID&>(self));
    using engine::json_detail::ReadField;
    ReadField(j, "previewIcon", self.previewIcon);
    ReadField(j, "carName", self.carName);
    ReadField(j, "price", self.price);
    ReadField(j, "calculablePhysicsConfig", self.calculablePhysicsConfig);
    ReadField(j, "replaceableCarPhysicsConfig", self.replaceableCarPhysicsConfig);
    ReadField(j, "visualConfig", self._authoredVisualConfig);
    ReadField(j, "tuningComponents", self._authoredTuningComponents);
    ReadField(j, "carTemplate", self.carTemplate);
  }

 private:
  SavableCarVisualConfig _authoredVisualConfig;
  SavableTuningComponents _authoredTuningComponents;
};

/// Each car's placement offset on the garage stage, by car id.
class CarsEntitiesCenterPositions {
 public:
  static CarsEntitiesCenterPositions& Instance();
  /// The car's offset; zero for a car without one.
  engine::Vector3 GetPosition(const CarEntity& car) const;

  std::map<std::string, engine::Vector3> positions;

  friend void from_json(const nlohmann::json& j, CarsEntitiesCenterPositions& self);
};

}  // namespace Car::Management
