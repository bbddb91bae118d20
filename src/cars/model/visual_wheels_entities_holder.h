#pragma once
/// The wheel-model catalogue: every wheel model by id, with a default.
#include <string>
#include <vector>

#include "cars/model/catalogue_dictionary.h"
#include "cars/model/visual_wheel_entity.h"

namespace Car::Management {

class VisualWheelsEntitiesHolder {
 public:
  static constexpr const char* kResourcePath = "ContentHolders/VisualWheelsEntitiesHolder";
  static VisualWheelsEntitiesHolder& Instance();

  const VisualWheelEntity& GetDefaultVisualWheelEntity() const;
  /// The wheel model with this id, else the default.
  const VisualWheelEntity& GetVisualWheelEntity(const std::string& id) const;
  std::vector<const VisualWheelEntity*> GetAllVisualWheelsEntities() const { return _visualWheelsEntities.All(); }

  friend void from_json(const nlohmann::json& j, VisualWheelsEntitiesHolder& self);

 private:
  std::string defaultVisualWheelEntity;
  CatalogueDictionary<VisualWheelEntity> _visualWheelsEntities;
  bool _linked = false;
};

}  // namespace Car::Management
