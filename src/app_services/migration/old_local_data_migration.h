#pragma once
/// Carries the credits and owned cars of an earlier release's save file ("save.es3") into the main store once,
/// deletes that file, and tells the player in the garage. A file that cannot be read is logged, left where it is
/// and never tried again.
#include <map>
#include <string>

#include "app_services/launching/initialization_stage.h"
#include "cars/model/car_entity.h"
#include "engine/scene/transform.h"

namespace DataMigration {

/// Which of today's cars each old car key stands for.
class DataMigrationKeysHolder {
 public:
  static constexpr const char* kResourcePath = "DataMigrationContent/DataMigrationKeysHolder";
  static DataMigrationKeysHolder& Instance();

  /// Old car key to car, resolved through the car catalogue.
  std::map<std::string, const Car::Management::CarEntity*> cars;

  friend void from_json(const nlohmann::json& j, DataMigrationKeysHolder& self);

 private:
  std::map<std::string, std::string> _carIds;  // as authored
  bool _resolved = false;
};

class OldLocalDataMigration {
 public:
  static constexpr const char* kOldSaveFile = "save.es3";
  /// "OldLocalDataIsMigratedToCloud" is false and the old file exists.
  static bool MigrationToCloudIsRequired();
  /// An import succeeded during this run.
  static bool MigrationWasRequired();
  static void MigrateToCloud();

 private:
  static bool IsMigratedToCloud();
  static void SetIsMigratedToCloud(bool migrated);
};

class OldLocalDataMigrationInitializationStage : public Initialization::InitializationStage {
 public:
  std::string StageStatusName() const override { return "DATA MIGRATION"; }
  void Initialize() override;

 private:
  engine::Routine Migrate();
};

/// The garage's one-time notice that old data was carried over.
class MessageToUserAboutDataMigration_UI : public engine::Component {
 public:
  static constexpr const char* _messageWasShownKey = "MessageToUserAboutDataMigrationWasShown";
  engine::Ref<engine::Transform> targetMessagePanelInstanceTransform;
  std::string messagePanelTemplate;  // a registered template: a panel with at least one button

 protected:
  void Start() override;
};

}  // namespace DataMigration
