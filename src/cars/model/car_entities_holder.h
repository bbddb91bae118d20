#pragma once
/// The car catalogue: every car by id, in authored order, with the default (starter) car.
#include <string>
#include <vector>

#include "cars/model/car_entity.h"
#include "cars/model/catalogue_dictionary.h"

namespace Car::Management {

class CarEntitiesHolder {
 public:
  static constexpr const char* kResourcePath = "ContentHolders/CarEntitiesHolder";
  /// Loaded on first use, with every car's default look and parts resolved, and kept for the run.
  static CarEntitiesHolder& Instance();

  const CarEntity& GetDefaultCarEntity() const;
  /// The car with this id, else the default car.
  const CarEntity& GetCarEntity(const std::string& id) const;
  std::vector<const CarEntity*> GetAllCarsEntities() const { return carEntities.All(); }

  friend void from_json(const nlohmann::json& j, CarEntitiesHolder& self);

 private:
  std::string defaultCarEntity;
  CatalogueDictionary<CarEntity> carEntities;
  bool _linked = false;
};

}  // namespace Car::Management
