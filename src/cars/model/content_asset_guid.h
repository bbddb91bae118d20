#pragma once
/// Base of every authored item that is stored, sent or looked up by a stable string id (cars, wheel models, tuning
/// parts, locations, booster cards). Ids are compared as exact, case-sensitive strings.
#include <string>

#include "engine/assets/json_record.h"

namespace Car::Management {

class ContentAssetGUID {
 public:
  virtual ~ContentAssetGUID() = default;
  const std::string& ID() const { return itemGUID; }

  ZARVO_JSON_FIELDS(ContentAssetGUID, itemGUID)

 private:
  std::string itemGUID;
};

}  // namespace Car::Management

/// Inside an asset derived from ContentAssetGUID: its JSON reads the id, then the listed fields.
#define CAR_ASSET_JSON_FIELDS(Type, ...)                                           \
  friend void from_json(const nlohmann::json& j, Type& self) {                     \
    if (!j.is_object()) throw ::engine::ContentError(#Type, "expected an object"); \
    from_json(j, static_cast<::Car::Management::ContentAssetGUID&>(self));         \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZARVO_JSON_READ_FIELD, __VA_ARGS__))  \
  }
