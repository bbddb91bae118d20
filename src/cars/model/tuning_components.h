#pragma once
/// Tuning parts: the authored parts of five kinds with their levels and prices, the set of five a car has
/// equipped, and that set's stored form as ids.
#include <cstdint>
#include <memory>
#include <string>

#include "cars/model/content_asset_guid.h"

namespace Car::Management {

class TuningComponentLevelBase {
 public:
  virtual ~TuningComponentLevelBase() = default;
  virtual std::string LevelID() const = 0;
  /// 0 for stock up to 3 for advanced.
  virtual int Order() const = 0;
  /// The level with this id; stock for an id that names no level.
  static std::shared_ptr<const TuningComponentLevelBase> FromLevelID(const std::string& levelID);
};

class StockTuningComponentLevel : public TuningComponentLevelBase {
 public:
  std::string LevelID() const override { return "Stock"; }
  int Order() const override { return 0; }
};
class StreetTuningComponentLevel : public TuningComponentLevelBase {
 public:
  std::string LevelID() const override { return "Street"; }
  int Order() const override { return 1; }
};
class ProTuningComponentLevel : public TuningComponentLevelBase {
 public:
  std::string LevelID() const override { return "Pro"; }
  int Order() const override { return 2; }
};
class AdvancedTuningComponentLevel : public TuningComponentLevelBase {
 public:
  std::string LevelID() const override { return "Advanced"; }
  int Order() const override { return 3; }
};

class TuningComponentBase : public ContentAssetGUID {
 public:
  const TuningComponentLevelBase& ComponentLevel() const { return *componentLevel; }
  std::int32_t Price() const { return price; }

 protected:
  /// Reads the id, the level (by its id) and the price.
  static void ReadBase(const nlohmann::json& j, TuningComponentBase& self);

 private:
  std::shared_ptr<const TuningComponentLevelBase> componentLevel = std::make_shared<StockTuningComponentLevel>();
  std::int32_t price = 0;  // credits
};

#define TUNING_COMPONENT_JSON_FIELDS(Type, ...)                                   \
  friend void from_json(const nlohmann::json& j, Type& self) {                    \
    ReadBase(j, self);                                                            \
    NLOHMANN_JSON_EXPAND(NLOHMANN_JSON_PASTE(ZARVO_JSON_READ_FIELD, __VA_ARGS__)) \
  }

class EngineTuningComponent : public TuningComponentBase {
 public:
  float torqueFactor = 0;  // maximum engine torque = base x (1 + factor)
  TUNING_COMPONENT_JSON_FIELDS(EngineTuningComponent, torqueFactor)
};

class TransmissionTuningComponent : public TuningComponentBase {
 public:
  float shiftingDelay = 0;      // s
  float shiftingThreshold = 0;  // authored; the car's shift threshold stays fixed
  float clutchInertia = 0;
  float maxSpeedFactor = 0;  // top speed = base x (1 + factor)
  TUNING_COMPONENT_JSON_FIELDS(TransmissionTuningComponent, shiftingDelay, shiftingThreshold, clutchInertia,
                               maxSpeedFactor)
};

class SuspensionTuningComponent : public TuningComponentBase {
 public:
  float maxSteerAngle = 0;  // degrees of steering lock
  float antiRollFrontHorizontal = 0;
  float antiRollRearHorizontal = 0;
  TUNING_COMPONENT_JSON_FIELDS(SuspensionTuningComponent, maxSteerAngle, antiRollFrontHorizontal,
                               antiRollRearHorizontal)
};

class BrakesTuningComponent : public TuningComponentBase {
 public:
  float brakeTorqueFactor = 0;  // brake torque = base x (1 + factor)
  TUNING_COMPONENT_JSON_FIELDS(BrakesTuningComponent, brakeTorqueFactor)
};

class BodyTuningComponent : public TuningComponentBase {
 public:
  float massReduceFactor = 0;  // body mass = base x (1 - factor)
  TUNING_COMPONENT_JSON_FIELDS(BodyTuningComponent, massReduceFactor)
};

/// The five equipped parts as ids.
struct SavableTuningComponents {
  std::string engineID;
  std::string transmissionID;
  std::string suspensionID;
  std::string brakesID;
  std::string bodyID;

  bool operator==(const SavableTuningComponents&) const = default;
  template <class A>
  void serialize(A& a) {
    a(engineID, transmissionID, suspensionID, brakesID, bodyID);
  }
  ZARVO_JSON_FIELDS(SavableTuningComponents, engineID, transmissionID, suspensionID, brakesID, bodyID)
};

/// The five equipped parts, resolved through the part catalogue.
struct TuningComponents {
  const EngineTuningComponent* engine = nullptr;
  const TransmissionTuningComponent* transmission = nullptr;
  const SuspensionTuningComponent* suspension = nullptr;
  const BrakesTuningComponent* brakes = nullptr;
  const BodyTuningComponent* body = nullptr;

  TuningComponents() = default;
  explicit TuningComponents(const SavableTuningComponents& pack) { SetDataPack(pack); }
  SavableTuningComponents GetDataPack() const;
  /// Each part by its id, else the default part of its kind.
  void SetDataPack(const SavableTuningComponents& pack);
};

}  // namespace Car::Management
