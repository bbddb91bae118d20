#pragma once
/// One wheel of a car: finds what it stands on, sets its tyre's friction from the ground material, the driving preset
/// and the handbrake, measures its slips, brakes single corners for stability control, and lays skid marks, squeals
/// and throws dust. The car controller drives it with motor torque, steering and brake torque.
#include <string>
#include <vector>

#include "engine/math/math.h"
#include "vehicle_physics/transform_ref.h"
#include "vehicle_physics/vehicle_physics_base.h"
#include "vehicle_physics/wheel_collider.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
class Terrain;
}  // namespace engine
class GlobalVehiclePhysicsSettings;
class VehiclePhysicsGroundMaterials;
struct GroundMaterialFrictions;
class Skidmarks;

class VehiclePhysicsWheelCollider : public VehiclePhysicsBase {
 public:
  void ApplyMotorTorque(float torque);
  /// `steerInput` -1..1 for full lock; `angle` the car's current lock in degrees.
  void ApplySteering(float steerInput, float angle);
  void ApplyBrakeTorque(float torque);
  /// A copy of `curve` with the four shape values replaced and its stiffness kept.
  static WheelFrictionCurve SetFrictionCurves(WheelFrictionCurve curve, float extremumSlip, float extremumValue,
                                              float asymptoteSlip, float asymptoteValue);
  /// Re-applies the selected preset's curve shapes (at start and on every behaviour change).
  void CheckBehavior();

  WheelCollider& wheelCollider();
  const WheelCollider& wheelCollider() const { return const_cast<VehiclePhysicsWheelCollider*>(this)->wheelCollider(); }
  VehiclePhysics* carController();
  engine::Rigidbody* rigid();

  std::vector<VehiclePhysicsWheelCollider*> allWheelColliders;
  TransformRef wheelModel;
  WheelHit wheelHit;
  bool isGrounded = false;
  bool canPower = false;
  float powerMultiplier = 1;
  bool canSteer = false;
  float steeringMultiplier = 1;
  bool canBrake = false;
  float brakingMultiplier = 1;
  bool canHandbrake = false;
  float handbrakeMultiplier = 1;
  bool isFrontAxis = false;
  float width = 0.275F;                   // m of skid mark
  float wheelRPM2Speed = 0;               // km/h of tyre surface, never negative
  float camber = 0, caster = 0, toe = 0;  // degrees
  float damagedCamber = 0, damagedCaster = 0, damagedToe = 0;
  engine::Ref<Skidmarks> skidmarksManager;
  int lastSkidmark = -1;
  float wheelSlipAmountForward = 0;
  float wheelSlipAmountSideways = 0;
  float totalSlip = 0;
  WheelFrictionCurve forwardFrictionCurve, sidewaysFrictionCurve;
  engine::Ref<engine::AudioSource> audioSource;
  std::string audioClip;
  float audioVolume = 1;
  int groundIndex = 0;
  std::vector<engine::Ref<engine::ParticleSystem>> allWheelParticles;
  engine::Ref<engine::ParticleSystem> emission;  // the emitter being switched off while the emitters are made
  float tractionHelpedSidewaysStiffness = 1;
  float minForwardStiffness = 0.75F, maxForwardStiffness = 1;
  float minSidewaysStiffness = 0.75F, maxSidewaysStiffness = 1;
  engine::Ref<engine::Terrain> mTerrainData;  // the active terrain of the scene, whose splat map is copied below
  int alphamapWidth = 0, alphamapHeight = 0;
  std::vector<float> mSplatmapData;  // [z][x][layer]
  float mNumTextures = 0;
  engine::Vector3 terrainPosition{0}, terrainSize{1};  // m: corner and span of that terrain
  float bumpForce = 0, oldForce = 0;                   // N

  /// The ground index of the current contact (table entry of its surface).
  int GetGroundMaterialIndex();
  /// The splat-map cell under a world position, clamped to the map.
  void ConvertToSplatMapCoordinate(engine::Vector3 worldPosition, int& x, int& z) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;

 private:
  friend struct VehiclePhysicsProbe;
  GlobalVehiclePhysicsSettings& Settings();
  VehiclePhysicsGroundMaterials& GroundMaterials();
  /// The ground-material table's surfaces, loading the table on first use.
  const std::vector<GroundMaterialFrictions>& physicsFrictions();
  const GroundMaterialFrictions& Entry() const;
  void GetTerrainData();
  /// Takes the ground of the scene just loaded: its terrain and its skid-mark drawer, with no strip open.
  void EnterScene();
  void CreateEffects();
  void MakePivot();
  /// True when the motor torque must be cut: above the car's top speed, past the red line above the gear's top
  /// speed, or with the engine off.
  bool OverTorque();
  void Frictions();
  void Drift();
  void MeasureSlips();
  void SkidMarks();
  void Audio();
  void Particles();
  void StabilityBraking();
  void WheelAlign();

  GlobalVehiclePhysicsSettings* _settings = nullptr;
  VehiclePhysicsGroundMaterials* _vehiclePhysicsGroundMaterialsInstance = nullptr;
  engine::Ref<WheelCollider> _wheelCollider;
  engine::Ref<VehiclePhysics> _carController;
  engine::Ref<engine::Rigidbody> _rigid;
  engine::SubscriptionId _behaviorSubscription = 0;
};
