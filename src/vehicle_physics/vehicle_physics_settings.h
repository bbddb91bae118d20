#pragma once
/// The car-physics settings every car shares: the physics step, gearbox and clutch switches, effect switches, sound
/// clips, and the ordered driving presets (0 drift, 1 racing) with the selected one. Loaded once by resource path.
#include <string>
#include <vector>

#include "engine/assets/json_record.h"
#include "engine/math/math.h"

namespace VehiclePhysicsAssets {
inline constexpr const char* kGlobalSettingsPath = "VehiclePhysicsAssets/GlobalVehiclePhysicsSettings";
inline constexpr const char* kGroundMaterialsPath = "VehiclePhysicsAssets/VehiclePhysicsGroundMaterials";
}  // namespace VehiclePhysicsAssets

/// One driving preset. Its field names are also the members of the remote-configuration objects that overwrite it.
struct VehiclePhysicsConfig {
  std::string behaviorName = "New Behavior";
  bool ABS = false;
  float ABSThreshold = 0;
  bool TCS = false;
  float TCSStrength = 1;
  bool ESP = false;
  float ESPThreshold = 0.5F;
  float ESPStrength = 0.25F;
  bool steeringHelper = true;
  engine::Vector2 steerHelperLinearVelStrengthRange{0, 1};
  engine::Vector2 steerHelperAngularVelStrengthRange{0, 1};
  bool tractionHelper = true;
  engine::Vector2 tractionHelperStrengthRange{0, 1};
  bool angularDragHelper = false;
  engine::Vector2 angularDragHelperStrengthRange{0, 1};
  engine::Vector2 maxSteerAngleRange{10, 90};  // degrees
  bool counterSteering = true;
  engine::Vector2 counterSteeringRange{0, 1};
  engine::Vector2 highSpeedSteerAngleRange{1, 90};           // degrees
  engine::Vector2 highSpeedSteerAngleAtSpeedRange{20, 500};  // km/h
  bool limitSteering = true;
  float forwardExtremumSlip = 0.4F;
  float forwardExtremumValue = 1;
  float forwardAsymptoteSlip = 0.8F;
  float forwardAsymptoteValue = 0.5F;
  float sidewaysExtremumSlip = 0.2F;
  float sidewaysExtremumValue = 1;
  float sidewaysAsymptoteSlip = 0.5F;
  float sidewaysAsymptoteValue = 0.75F;
  bool applyExternalWheelFrictions = false;
  bool applyRelativeTorque = false;
  bool useRelativeBrakeForce = false;
  float relativeBrakeForce = 2000;  // N
  float wheelTorqueFactor = 0.5F;
  bool overrideRigidbodyDrag = false;
  float rigidbodyDrag = 0.01F;  // per second
  bool overrideRigidbodyAngularDrag = false;
  float rigidbodyAngularDrag = 0.5F;  // per second

  ZARVO_JSON_FIELDS(VehiclePhysicsConfig, behaviorName, ABS, ABSThreshold, TCS, TCSStrength, ESP, ESPThreshold,
                    ESPStrength, steeringHelper, steerHelperLinearVelStrengthRange, steerHelperAngularVelStrengthRange,
                    tractionHelper, tractionHelperStrengthRange, angularDragHelper, angularDragHelperStrengthRange,
                    maxSteerAngleRange, counterSteering, counterSteeringRange, highSpeedSteerAngleRange,
                    highSpeedSteerAngleAtSpeedRange, limitSteering, forwardExtremumSlip, forwardExtremumValue,
                    forwardAsymptoteSlip, forwardAsymptoteValue, sidewaysExtremumSlip, sidewaysExtremumValue,
                    sidewaysAsymptoteSlip, sidewaysAsymptoteValue, applyExternalWheelFrictions, applyRelativeTorque,
                    useRelativeBrakeForce, relativeBrakeForce, wheelTorqueFactor, overrideRigidbodyDrag, rigidbodyDrag,
                    overrideRigidbodyAngularDrag, rigidbodyAngularDrag)
};

enum class Units { KMH = 0, MPH = 1 };
enum class MobileController { TouchScreen = 0, Gyro = 1, SteeringWheel = 2, Joystick = 3 };

class GlobalVehiclePhysicsSettings {
 public:
  /// The shared asset, read on first use; nullptr when it cannot be read (the next call tries again).
  static GlobalVehiclePhysicsSettings* Instance();

  /// The selected preset, or nullptr while no preset is selected.
  VehiclePhysicsConfig* SelectedVehiclePhysicsConfig();

  bool overrideFixedTimeStep = true;
  float fixedTimeStep = 0.02F;   // s
  float maxAngularVelocity = 6;  // rad/s
  bool useFixedWheelColliders = true;
  bool useTelemetry = false;
  bool overrideBehavior = true;
  int targetVehiclePhysicsConfigSelectedIndex = 0;
  std::vector<VehiclePhysicsConfig> vehiclePhysicsConfigs;
  bool useAutomaticGear = true;
  bool useAutomaticClutch = true;
  bool runEngineAtStart = true;
  bool autoReverse = true;
  bool autoReset = true;
  std::string contactParticles;  // template name of the contact-spark emitter
  std::string skidmarksManager;  // template name of the skid-mark drawer
  bool dontUseAnyParticleEffects = false;
  bool dontUseSkidmarks = false;
  std::string audioMixer;  // output group of every car sound
  std::vector<std::string> crashClips;
  std::string windClip;
  std::string bumpClip;
  float maxCrashSoundVolume = 1;
  float maxWindSoundVolume = 0.1F;  // at 300 km/h and above

  // Declared by the asset; nothing reads them.
  int mobileController = 0, units = 0;
  float UIButtonSensitivity = 0, UIButtonGravity = 0, gyroSensitivity = 0;

  ZARVO_JSON_FIELDS(GlobalVehiclePhysicsSettings, overrideFixedTimeStep, fixedTimeStep, maxAngularVelocity,
                    useFixedWheelColliders, useTelemetry, overrideBehavior, targetVehiclePhysicsConfigSelectedIndex,
                    vehiclePhysicsConfigs, useAutomaticGear, useAutomaticClutch, runEngineAtStart, autoReverse,
                    autoReset, contactParticles, skidmarksManager, dontUseAnyParticleEffects, dontUseSkidmarks,
                    audioMixer, crashClips, windClip, bumpClip, maxCrashSoundVolume, maxWindSoundVolume,
                    mobileController, units, UIButtonSensitivity, UIButtonGravity, gyroSensitivity)
};

/// One surface of the ground-material table; its index is the ground index of wheels and skid marks.
struct GroundMaterialFrictions {
  std::string groundMaterial;  // physic-material name that identifies the surface
  float forwardStiffness = 1;
  float sidewaysStiffness = 1;
  float slip = 0.25F;  // slip above which the tyre squeals, marks and smokes
  float damp = 1;      // wheel damping rate
  float volume = 1;    // skid sound volume
  std::string groundParticles;
  std::string groundSound;
  std::string skidmark;
  engine::Color skidmarkColor{0.05F, 0.05F, 0.05F, 0.8F};

  ZARVO_JSON_FIELDS(GroundMaterialFrictions, groundMaterial, forwardStiffness, sidewaysStiffness, slip, damp, volume,
                    groundParticles, groundSound, skidmark, skidmarkColor)
};

struct SplatmapIndexes {
  int index = 0;               // ground index where this texture layer dominates
  std::string groundMaterial;  // read by nothing
  ZARVO_JSON_FIELDS(SplatmapIndexes, index, groundMaterial)
};

struct TerrainFrictions {
  std::string groundMaterial;                    // the terrain collider's physic material
  std::vector<SplatmapIndexes> splatmapIndexes;  // one per texture layer, in layer order
  ZARVO_JSON_FIELDS(TerrainFrictions, groundMaterial, splatmapIndexes)
};

class VehiclePhysicsGroundMaterials {
 public:
  static VehiclePhysicsGroundMaterials* Instance();

  std::vector<GroundMaterialFrictions> frictions;
  std::vector<TerrainFrictions> terrainFrictions;

  ZARVO_JSON_FIELDS(VehiclePhysicsGroundMaterials, frictions, terrainFrictions)
};
