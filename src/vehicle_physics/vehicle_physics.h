#pragma once
/// The car controller: turns the driver's `inputs` into processed inputs once a frame, and once a physics step runs
/// the engine, the wheels, the gearbox, the clutch, the assists and the body forces in a fixed order. Everything else
/// in the game reads and writes a car through it. Units: km/h, rpm, N·m, degrees, metres, seconds.
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/math/curve.h"
#include "engine/physics/collision.h"
#include "vehicle_physics/transform_ref.h"
#include "vehicle_physics/vehicle_inputs.h"
#include "vehicle_physics/vehicle_physics_base.h"

namespace engine {
class AudioSource;
class MeshFilter;
class ParticleSystem;
class Rigidbody;
class Transform;
}  // namespace engine
class GlobalVehiclePhysicsSettings;
class VehiclePhysicsWheelCollider;
class DetachablePart;
class DetachableTrailer;

class VehiclePhysics : public VehiclePhysicsBase, public engine::CollisionListener {
 public:
  struct ConfigureVehicleSubsteps {
    float speedThreshold = 10;  // m/s
    int stepsBelowThreshold = 5;
    int stepsAboveThreshold = 5;
  };
  enum class SteeringWheelRotateAround { XAxis = 0, YAxis = 1, ZAxis = 2 };
  enum class WheelType { FWD = 0, RWD = 1, AWD = 2, BIASED = 3 };
  enum class AudioType { OneSource = 0, TwoSource = 1, ThreeSource = 2, Off = 3 };
  enum class IndicatorsOn { Off = 0, Right = 1, Left = 2, All = 3 };
  enum class WheelDamage { Off = 0, Visual = 1, Mechanical = 2 };
  struct originalMeshVerts {
    std::vector<engine::Vector3> meshVerts;
  };
  /// One forward gear.
  struct Gear {
    float maxRatio = 0;
    int maxSpeed = 0;                // km/h
    int targetSpeedForNextGear = 0;  // km/h
    void SetGear(float ratio, int speed, int targetSpeed);
  };

  // --- Events (process-wide) ---
  using onDravikPlayerSpawned = engine::Event<VehiclePhysics&>;
  using onDravikPlayerDestroyed = engine::Event<VehiclePhysics&>;
  using onDravikPlayerCollision = engine::Event<VehiclePhysics&, const engine::Collision&>;
  /// Raised at the end of the frame in which a car that drives on its own input was enabled.
  static onDravikPlayerSpawned& OnDravikPlayerSpawned();
  /// Raised when a car is destroyed.
  static onDravikPlayerDestroyed& OnDravikPlayerDestroyed();
  /// Raised when the scene's active player car hits something at `minimumCollisionForce` or more.
  static onDravikPlayerCollision& OnDravikPlayerCollision();

  // --- Operations ---
  void ActivateEngineSound();
  void DeactivateEngineSound();
  void SetCanControl(bool state) { canControl = state; }
  void SetExternalControl(bool state) { externalController = state; }
  void SetEngine(bool state);
  void PreviewSmokeParticle(bool state);
  void DetachTrailer();
  void CreateWheelColliders() { VehiclePhysicsBase::CreateWheelColliders(*this); }
  void CheckBehavior();
  void CheckGrounded();
  void Repair();

  // Drivetrain (drivetrain.cpp, gearbox.cpp).
  void CreateEngineCurve();
  void InitGears();
  engine::Routine ChangeGear(int gear);
  void GearShiftUp();
  void GearShiftDown();
  void GearShiftTo(int gear);
  void StartEngine(bool instantStart);
  void StartEngine() {}
  void KillEngine();
  void KillOrStartEngine();
  void Turbo() {}
  /// The step work the controller runs in its physics step, in this order.
  void Engine();
  void Wheels();
  void GearBox();
  void Clutch();
  void RevLimiter();
  void NOS();
  void Fuel();
  void EngineHeat();
  /// The torque-dependent divisor k of the drifting up-shift margin.
  static float UpShiftTorqueDivisor(float maxEngineTorque);

  // --- Read-only state ---
  float horsePower() const { return maxEngineTorque * maxEngineRPM / 9549.0F * 1.36F; }
  bool IsDriftingNow() const { return driftingNow; }
  bool IsGrounded() const { return _isGrounded; }
  float CurrentThrottleInput() const { return _throttleInput; }
  float CurrentBrakeInput() const { return _brakeInput; }
  float CurrentSteerInput() const { return _steerInput; }
  float CurrentClutchInput() const { return _clutchInput; }
  float CurrentHandbrakeInput() const { return _handbrakeInput; }
  float CurrentBoostInput() const { return _boostInput; }
  float CurrentFuelInput() const { return _fuelInput; }
  bool IsThrottleCutOut() const { return _cutGas; }
  float CurrentDriftAngle() const { return currentDriftAngle; }
  bool automaticGear();
  bool autoReverse();
  bool runEngineAtStart();
  bool useAutomaticClutch() const;
  std::string contactSparkle();

  // --- Tuning properties (tuning.cpp) ---
  float frontWheelbaseWidth() const { return m_frontWheelbaseWidth; }
  void SetFrontWheelbaseWidth(float w);
  float rearWheelbaseWidth() const { return m_rearWheelbaseWidth; }
  void SetRearWheelbaseWidth(float w);
  float FrontSuspensionDistance() const;
  void SetFrontSuspensionDistance(float metres);
  float RearSuspensionDistance() const;
  void SetRearSuspensionDistance(float metres);
  float FrontCamberAngle() const;
  void SetFrontCamberAngle(float degrees);
  float RearCamberAngle() const;
  void SetRearCamberAngle(float degrees);
  float FrontSuspensionSpring() const;
  void SetFrontSuspensionSpring(float value);
  float RearSuspensionSpring() const;
  void SetRearSuspensionSpring(float value);
  float FrontSuspensionDamping() const;
  void SetFrontSuspensionDamping(float value);
  float RearSuspensionDamping() const;
  void SetRearSuspensionDamping(float value);

  // --- Fields, in declaration order ---
  GlobalVehiclePhysicsSettings* _globalVehiclePhysicsSettingsInstance = nullptr;
  bool canControl = true;
  bool _isGrounded = false;
  TransformRef FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform, RearRightWheelTransform;
  std::vector<TransformRef> ExtraRearWheelsTransform;
  engine::Ref<VehiclePhysicsWheelCollider> FrontLeftWheelCollider, FrontRightWheelCollider, RearLeftWheelCollider,
      RearRightWheelCollider;
  std::vector<engine::Ref<VehiclePhysicsWheelCollider>> ExtraRearWheelsCollider;
  std::vector<VehiclePhysicsWheelCollider*> allWheelColliders;  // hierarchy order; owned by the car's objects
  bool overrideWheels = true;
  int poweredWheels = 0;
  ConfigureVehicleSubsteps configureVehicleSubsteps;
  TransformRef SteeringWheel;
  engine::Quaternion orgSteeringWheelRot{0, 0, 0, 0};
  SteeringWheelRotateAround steeringWheelRotateAround = SteeringWheelRotateAround::XAxis;
  float steeringWheelAngleMultiplier = 11;
  WheelType wheelTypeChoise = WheelType::RWD;
  bool externalController = false;
  engine::Ref<engine::Rigidbody> rigid;
  TransformRef COM;
  float brakeTorque = 3000;                // N·m
  float steerAngle = 50;                   // degrees, this step's lock
  float highspeedsteerAngle = 10;          // degrees
  float highspeedsteerAngleAtspeed = 200;  // km/h
  float antiRollFrontHorizontal = 3500;    // N per unit of travel difference
  float antiRollRearHorizontal = 3500;
  float antiRollVertical = 0;
  engine::Vector2 brakeBalance{0.7F, 0.3F};  // front, rear share
  float downForce = 25;                      // N per km/h
  float speed = 0;                           // km/h
  float maxspeed = 240;                      // km/h
  float resetTime = 0;                       // s on its side
  engine::Ref<engine::GameObject> engineSoundSystem;
  engine::AnimationCurve engineTorqueCurve;  // N·m over rpm
  bool autoGenerateEngineRPMCurve = true;
  float maxEngineTorque = 300;  // N·m
  float maxEngineTorqueAtRPM = 5500;
  float minEngineRPM = 1000;
  float maxEngineRPM = 7000;
  float engineRPM = 0;
  float engineRPMRaw = 0;
  float engineInertia = 0.15F;  // s
  bool useRevLimiter = true;
  bool engineRunning = false;
  float oldEngineTorque = 0, oldMaxTorqueAtRPM = 0, oldMinEngineRPM = 0, oldMaxEngineRPM = 0;
  bool useSteeringLimiter = true;
  bool useCounterSteering = true;
  bool useSteeringSensitivity = true;
  float counterSteeringFactor = 1;
  float counterSteerInput = 0;
  float steeringSensitivityFactor = 0.7F;
  float maxSteerAngle = 50;  // degrees at low speed; copied from steerAngle at creation
  float oldSteeringInput = 0, steeringDifference = 0;
  bool useRelativeBrakeForce = false;
  float relativeBrakeForce = 0;  // N
  bool useFuelConsumption = false;
  float fuelTankCapacity = 62;  // l
  float fuelTank = 62;          // l
  float fuelConsumptionRate = 0.1F;
  bool useEngineHeat = false;
  float engineHeat = 15;  // degrees
  float engineCoolingWaterThreshold = 60;
  float engineHeatRate = 1;
  float engineCoolRate = 1;
  std::vector<Gear> gears;
  int totalGears = 6;
  float wheelTorqueFactor = 0.5F;
  int currentGear = 0;
  bool NGear = false;
  float finalRatio = 3.23F;
  float gearShiftingDelay = 0.35F;  // s
  float gearShiftingThreshold = 0.75F;
  float clutchInertia = 0.25F;
  bool changingGear = false;
  int direction = 1;
  bool canGoReverseNow = false;
  float launched = 0;
  bool semiAutomaticGear = false;
  engine::Ref<engine::AudioSource> crashSound;
  engine::Ref<engine::AudioSource> windSound;
  VehicleInputs inputs;
  float _throttleInput = 0, _brakeInput = 0, _steerInput = 0, _clutchInput = 0, _handbrakeInput = 0, _boostInput = 0;
  float _fuelInput = 0;
  bool _cutGas = false;
  bool _permanentGas = false;
  float indicatorTimer = 0;
  bool useDamage = false;
  WheelDamage wheelDamage = WheelDamage::Off;
  float wheelDamageRadius = 1;  // m
  float wheelDamageMultiplier = 0.1F;
  std::vector<originalMeshVerts> originalMeshData;
  std::vector<engine::Ref<engine::MeshFilter>> deformableMeshFilters;
  std::uint32_t damageFilter = 0xFFFFFFFFU;
  float randomizeVertices = 1;
  float damageRadius = 0.5F;  // m
  float minimumVertDistanceForDamagedMesh = 0.002F;
  bool repairNow = false;
  bool repaired = true;
  float maximumDamage = 0.5F;       // m
  float minimumCollisionForce = 5;  // m/s
  float damageMultiplier = 1;
  int maximumContactSparkle = 5;
  std::vector<engine::Ref<engine::ParticleSystem>> contactSparkeList;
  engine::Ref<engine::GameObject> allContactParticles;
  std::vector<engine::Ref<DetachablePart>> detachableParts;
  engine::Vector3 localVector{0};
  engine::Quaternion rot{1, 0, 0, 0};
  float oldRotation = 0;
  TransformRef velocityDirection, steeringDirection;
  float velocityAngle = 0;
  float angle = 0, angularVelo = 0;
  bool ABS = true, TCS = true, ESP = true, steeringHelper = true, tractionHelper = true;
  bool angularDragHelper = false;
  float ABSThreshold = 0.35F;
  float TCSStrength = 1;
  float ESPThreshold = 0.5F;
  float ESPStrength = 0.25F;
  float steerHelperLinearVelStrength = 0.1F, steerHelperAngularVelStrength = 0.1F;
  float tractionHelperStrength = 0.1F;
  float angularDragHelperStrength = 0.1F;
  bool ABSAct = false, TCSAct = false, ESPAct = false;
  float frontSlip = 0, rearSlip = 0;
  bool underSteering = false, overSteering = false;
  bool driftingNow = false;
  float currentDriftAngle = 0;
  float NoS = 100;
  float NoSConsumption = 25;
  float NoSRegenerateTime = 10;  // s since nitrous was last used
  bool useNOS = false;
  DetachableTrailer* attachedTrailer = nullptr;
  engine::Vector3 frontDefWheelbasePosition{0.78F, 0, 1.25F};
  engine::Vector3 rearDefWheelbasePosition{0.78F, 0, -1.35F};
  float m_frontWheelbaseWidth = 0, m_rearWheelbaseWidth = 0;

  // Declared by the car's data; nothing reads them.
  bool applyEngineTorqueToExtraRearWheelColliders = true;
  TransformRef cameraViewAnchor;
  float engineFriction = 0.15F;
  bool useExhaustFlame = true;
  float gearShiftUpRPM = 6500, gearShiftDownRPM = 3500;
  AudioType audioType = AudioType::OneSource;
  bool lowBeamHeadLightsOn = false, highBeamHeadLightsOn = false;
  IndicatorsOn indicatorsOn = IndicatorsOn::Off;
  float turboBoost = 0;
  bool useTurbo = false;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;
  void OnCollisionEnter(const engine::Collision& collision) override;

 private:
  friend struct VehiclePhysicsProbe;  // tests reach the assists through it
  /// The shared settings, looked up once per car.
  GlobalVehiclePhysicsSettings& Settings();
  float FixedStepLength() const;
  /// The ratio of `currentGear`; 0 without a gear table.
  float CurrentGearRatio() const;

  // Frame work (vehicle_physics.cpp, inputs.cpp).
  void Inputs();
  void AutomaticReverse();
  void Audio();
  void ResetCar();
  void OtherVisuals();
  void CreateAudios();
  engine::Routine SpawnedNotice();

  // Assists (assists.cpp).
  void SteeringAssistance();
  void CounterSteering();
  void LimitSteering();
  void AntiRollBars();
  void SteerHelper();
  void TractionHelper();
  void AngularDragHelper();
  void ESPCheck(float steering);

  // Damage (damage.cpp).
  void InitDamage();
  void LoadOriginalMeshData();
  void DeformMesh(engine::MeshFilter& mesh, const originalMeshVerts& originalMesh, const engine::Collision& collision,
                  float cos, engine::Transform& meshTransform);
  void CollisionParticles(engine::Vector3 contactPoint);
  void CrashSound(const engine::Collision& collision);

  engine::SubscriptionId _behaviorSubscription = 0;
  bool _steeringWheelRestTaken = false;  // `orgSteeringWheelRot` has been settled
};
