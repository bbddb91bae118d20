/*
 * Loads the two shared assets by path, turning a failed load into a logged error and a null
 * result, and picks the selected preset.
 */
#include "vehicle_physics/vehicle_physics_settings.h"

#include "engine/assets/assets.h"
#include "engine/core/log.h"

namespace {
template <class T>
T* LoadOnce(const char* path) {
  try {
    return &engine::Assets::Load<T>(path);
  } catch (const std::exception& e) {
    // A failed load leaves nothing cached, so the next call tries again.
    engine::Log::Error("{}", e.what());
    return nullptr;
  }
}
}  // namespace

GlobalVehiclePhysicsSettings* GlobalVehiclePhysicsSettings::Instance() {
  return LoadOnce<GlobalVehiclePhysicsSettings>(VehiclePhysicsAssets::kGlobalSettingsPath);
}

// With two presets, indexes 0 and 1 are accepted while -1 and 2 give null.
VehiclePhysicsConfig* GlobalVehiclePhysicsSettings::SelectedVehiclePhysicsConfig() {
  if (!overrideBehavior) return nullptr;
  const int index = targetVehiclePhysicsConfigSelectedIndex;
  if (index < 0 || index >= static_cast<int>(vehiclePhysicsConfigs.size())) return nullptr;
  // Points into the vector, so adding or removing presets can invalidate it.
  return &vehiclePhysicsConfigs[static_cast<std::size_t>(index)];
}

VehiclePhysicsGroundMaterials* VehiclePhysicsGroundMaterials::Instance() {
  return LoadOnce<VehiclePhysicsGroundMaterials>(VehiclePhysicsAssets::kGroundMaterialsPath);
}
