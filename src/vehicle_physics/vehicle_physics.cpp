/*
 * Runs the car's life cycle and fixes the order of its work. Awake() prepares the body, wheels,
 * engine curve and sounds. Update() turns the driver's record into processed inputs, and
 * FixedUpdate() uses them to drive the engine, wheels, assists and body forces. The two loops talk
 * only through the car's fields, so moving a call changes which values the later ones see. Shared
 * settings are fetched through a cached pointer, and the events are common to all cars.
 */
#include "vehicle_physics/vehicle_physics.h"

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/application.h"
#include "engine/scene/scene.h"
#include "vehicle_physics/companions/chase_camera.h"
#include "vehicle_physics/companions/detachable_part.h"
#include "vehicle_physics/companions/detachable_trailer.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics_settings.h"
#include "vehicle_physics/vehicle_physics_wheel_collider.h"
#include "vehicle_physics/wheel_collider.h"

using engine::Clamp;
using engine::Clamp01;
using engine::Vector3;

namespace {
struct VehiclePhysicsEvents {
  VehiclePhysics::onDravikPlayerSpawned spawned;
  VehiclePhysics::onDravikPlayerDestroyed destroyed;
  VehiclePhysics::onDravikPlayerCollision collision;
};
VehiclePhysicsEvents& Events() { return engine::Globals::Get<VehiclePhysicsEvents>(); }
}  // namespace

VehiclePhysics::onDravikPlayerSpawned& VehiclePhysics::OnDravikPlayerSpawned() { return Events().spawned; }
VehiclePhysics::onDravikPlayerDestroyed& VehiclePhysics::OnDravikPlayerDestroyed() { return Events().destroyed; }
VehiclePhysics::onDravikPlayerCollision& VehiclePhysics::OnDravikPlayerCollision() { return Events().collision; }

// Caches the pointer on first use and throws if there is still none, so callers can use the
// reference without a check.
GlobalVehiclePhysicsSettings& VehiclePhysics::Settings() {
  if (!_globalVehiclePhysicsSettingsInstance)
    _globalVehiclePhysicsSettingsInstance = GlobalVehiclePhysicsSettings::Instance();
  if (!_globalVehiclePhysicsSettingsInstance) {
    // The settings asset is part of the game's content; running without it is a broken build.
    throw std::runtime_error("car-physics settings are missing");
  }
  return *_globalVehiclePhysicsSettingsInstance;
}

// An externally controlled car shifts automatically whatever the player's setting says.
bool VehiclePhysics::automaticGear() { return externalController || Settings().useAutomaticGear; }
bool VehiclePhysics::autoReverse() { return externalController || Settings().autoReverse; }
bool VehiclePhysics::runEngineAtStart() { return Settings().runEngineAtStart; }
// Being const, this can't fill the cached pointer, so it answers false until Settings() has run on
// this car.
bool VehiclePhysics::useAutomaticClutch() const {
  return _globalVehiclePhysicsSettingsInstance && _globalVehiclePhysicsSettingsInstance->useAutomaticClutch;
}
std::string VehiclePhysics::contactSparkle() { return Settings().contactParticles; }

float VehiclePhysics::FixedStepLength() const { return engine::Time::fixedDeltaTime(); }

// --- Life cycle ---

void VehiclePhysics::Awake() {
  GlobalVehiclePhysicsSettings& settings = Settings();
  if (settings.overrideFixedTimeStep) engine::Time::SetFixedDeltaTime(settings.fixedTimeStep);

  rigid = GetComponent<engine::Rigidbody>();
  if (rigid) rigid->maxAngularVelocity = settings.maxAngularVelocity;

  gearShiftingThreshold = Clamp(gearShiftingThreshold, 0.25F, 1.0F);
  // A value above the range falls back to 0.15 instead of the limit: 0.5 becomes 0.15, while 0.01
  // is raised to 0.02 by the clamp below.
  if (engineInertia > 0.4F) engineInertia = 0.15F;
  engineInertia = Clamp(engineInertia, 0.02F, 0.4F);
  if (autoGenerateEngineRPMCurve) CreateEngineCurve();

  allWheelColliders = GetComponentsInChildren<VehiclePhysicsWheelCollider>(true);
  if (auto* first = GetComponentInChildren<WheelCollider>(true)) {
    first->ConfigureVehicleSubsteps(configureVehicleSubsteps.speedThreshold,
                                    configureVehicleSubsteps.stepsBelowThreshold,
                                    configureVehicleSubsteps.stepsAboveThreshold);
  }

  const TransformRef models[] = {FrontLeftWheelTransform, FrontRightWheelTransform, RearLeftWheelTransform,
                                 RearRightWheelTransform};
  const engine::Ref<VehiclePhysicsWheelCollider> slots[] = {FrontLeftWheelCollider, FrontRightWheelCollider,
                                                            RearLeftWheelCollider, RearRightWheelCollider};
  for (int i = 0; i < 4; ++i) {
    if (slots[i]) slots[i]->wheelModel = models[i];
  }
  // Stops at the shorter list, so an extra collider without a matching model keeps the wheelModel
  // it had.
  for (std::size_t i = 0; i < ExtraRearWheelsCollider.size() && i < ExtraRearWheelsTransform.size(); ++i) {
    if (ExtraRearWheelsCollider[i]) ExtraRearWheelsCollider[i]->wheelModel = ExtraRearWheelsTransform[i];
  }

  // Keeps the full lock as a reference, since steerAngle holds the lock of the current step.
  // Inputs() divides one by the other to set the steering rate.
  maxSteerAngle = steerAngle;

  engine::GameObject& particles = engine::CreateGameObject("All Contact Particles");
  particles.transform().SetParent(&transform(), false);
  allContactParticles = &particles;

  CreateAudios();
  if (useDamage) InitDamage();
  CheckBehavior();
  if (runEngineAtStart() || externalController) {
    _fuelInput = 1;
    engineRunning = true;
  }
  // Written after CheckBehavior(), so at creation these two values win over anything a preset has
  // set.
  steeringSensitivityFactor = 0.7F;
  useSteeringSensitivity = true;
}

void VehiclePhysics::OnEnable() {
  // A flag left set would make Inputs() hold the throttle at zero and stop AutomaticReverse() from
  // starting a change.
  changingGear = false;
  StartRoutine(SpawnedNotice());
  _behaviorSubscription = VehiclePhysicsSceneManager::OnBehaviorChanged().Add(*this, [this] { CheckBehavior(); });
}

void VehiclePhysics::OnDisable() { VehiclePhysicsSceneManager::OnBehaviorChanged().Remove(_behaviorSubscription); }

void VehiclePhysics::OnDestroy() {
  OnDravikPlayerDestroyed().Raise(*this);
  if (canControl) {
    // Unparents the camera so that it isn't destroyed along with the car it hangs on.
    if (auto* camera = GetComponentInChildren<ChaseCamera>(true)) camera->transform().SetParent(nullptr, true);
  }
}

// externalController is read after the wait, so setting it later in the same frame still
// suppresses the event.
engine::Routine VehiclePhysics::SpawnedNotice() {
  co_await engine::EndOfFrame();
  if (!externalController) OnDravikPlayerSpawned().Raise(*this);
}

void VehiclePhysics::CheckBehavior() {
  if (Settings().SelectedVehiclePhysicsConfig()) SetBehavior(*this);
}

// --- Operations ---

void VehiclePhysics::ActivateEngineSound() {
  if (engineSoundSystem) engineSoundSystem->SetActive(true);
}
void VehiclePhysics::DeactivateEngineSound() {
  if (engineSoundSystem) engineSoundSystem->SetActive(false);
}

void VehiclePhysics::SetEngine(bool state) {
  if (state) return;
  engineRunning = false;
  // Without this, only the flag would change; with no fuel input, Inputs() also keeps the throttle
  // at zero.
  _fuelInput = 0;
}

void VehiclePhysics::PreviewSmokeParticle(bool state) {
  _permanentGas = state;
  canControl = state;
  if (rigid) rigid->SetIsKinematic(state);
}

void VehiclePhysics::DetachTrailer() {
  if (attachedTrailer) attachedTrailer->DetachTrailer();
}

// --- Each frame ---

void VehiclePhysics::Update() {
  // Must come first: the reverse logic and the launch value below read this frame's pedals.
  Inputs();
  AutomaticReverse();
  Audio();
  ResetCar();
  if (useDamage) Repair();
  OtherVisuals();
  const float dt = engine::Time::deltaTime();
  indicatorTimer += dt;
  // Full throttle fills this in one second and half throttle in two; below 0.1 it drains at one
  // per second.
  launched = Clamp01(launched + (_throttleInput >= 0.1F ? _throttleInput * dt : -dt));
}

// Holding the brake while nearly stopped selects reverse. In reverse Inputs() swaps the pedals, so
// a low _throttleInput means the driver has let go of the brake pedal, and the car leaves reverse
// once it has slowed. The changingGear tests keep a second change from starting over a running
// one.
void VehiclePhysics::AutomaticReverse() {
  if (!rigid) return;
  const float forwardVelocity = transform().InverseTransformDirection(rigid->velocity()).z;
  const bool automatic = automaticGear() && !semiAutomaticGear;
  if (_brakeInput > 0.9F && forwardVelocity < 1 && canGoReverseNow && automatic && !changingGear && direction != -1) {
    StartRoutine(ChangeGear(-1));
  } else if (_throttleInput < 0.1F && forwardVelocity > -1 && direction == -1 && !changingGear && automatic) {
    StartRoutine(ChangeGear(0));
  }
}

void VehiclePhysics::ResetCar() {
  if (speed >= 5 || !rigid || rigid->isKinematic() || !Settings().autoReset) return;
  const Vector3 euler = transform().eulerAngles();
  // Angles run from 0 to 360, so this band means a roll of more than 60 degrees to either side;
  // 350 is only a 10 degree lean.
  if (!(euler.z > 60 && euler.z < 300)) return;
  resetTime += engine::Time::deltaTime();
  if (resetTime > 3) {
    // Keeps the heading but clears pitch and roll; the lift that follows gives the car room to
    // drop back onto its wheels.
    transform().SetRotation(engine::Euler(0, euler.y, 0));
    transform().SetPosition(transform().position() + Vector3(0, 3, 0));
    resetTime = 0;
  }
}

void VehiclePhysics::OtherVisuals() {
  engine::Transform* wheel = SteeringWheel.get();
  if (!wheel) return;
  if (!_steeringWheelRestTaken) {
    // The rest rotation is taken once: were it taken again while it still reads zero, a model that rests at the
    // identity would keep its first steered frame as its centre and sit off-centre from then on.
    const Vector3 e = engine::EulerAngles(engine::Normalized(orgSteeringWheelRot));
    const bool unset = glm::dot(orgSteeringWheelRot, orgSteeringWheelRot) < 1e-10F || glm::dot(e, e) < 1e-10F;
    if (unset) orgSteeringWheelRot = wheel->localRotation();
    _steeringWheelRestTaken = true;
  }
  static const Vector3 kAxes[] = {engine::kRight, engine::kUp, engine::kForward};
  const Vector3 axis = kAxes[static_cast<int>(steeringWheelRotateAround)];
  // Always turned from the rest rotation, so frames don't add up. A multiplier of 11, input of 0.5
  // and lock of 50 give -275 degrees.
  wheel->SetLocalRotation(orgSteeringWheelRot *
                          engine::AngleAxis(-(steeringWheelAngleMultiplier * _steerInput * steerAngle), axis));
}

// --- Each physics step ---

void VehiclePhysics::FixedUpdate() {
  // Rebuilds the curve only when an engine figure has changed since the last step. The peak torque
  // counts only while the curve is generated automatically.
  if (maxEngineTorqueAtRPM != oldMaxTorqueAtRPM || minEngineRPM != oldMinEngineRPM || maxEngineRPM != oldMaxEngineRPM ||
      (autoGenerateEngineRPMCurve && maxEngineTorque != oldEngineTorque)) {
    CreateEngineCurve();
  }
  oldEngineTorque = maxEngineTorque;
  oldMaxTorqueAtRPM = maxEngineTorqueAtRPM;
  oldMinEngineRPM = minEngineRPM;
  oldMaxEngineRPM = maxEngineRPM;

  if (gears.empty()) {
    engine::Log::Info("Gear can not be 0! Recreating gears...");
    InitGears();
  }
  // Counted afresh before Engine() and Wheels(), so a change to canPower takes effect in the same
  // step.
  poweredWheels = 0;
  for (const VehiclePhysicsWheelCollider* w : allWheelColliders) poweredWheels += w->canPower ? 1 : 0;

  Engine();
  Wheels();
  if (canControl) {
    GearBox();
    if (Settings().useAutomaticClutch) Clutch();
  }
  AntiRollBars();
  CheckGrounded();
  RevLimiter();
  NOS();
  Fuel();
  EngineHeat();
  if (steeringHelper) SteerHelper();
  if (tractionHelper) TractionHelper();
  if (angularDragHelper) AngularDragHelper();
  if (ESP && FrontLeftWheelCollider) ESPCheck(FrontLeftWheelCollider->wheelCollider().steerAngle);
  // The work above is called even without a body; everything below needs one.
  if (!rigid) return;

  const VehiclePhysicsConfig* preset = Settings().SelectedVehiclePhysicsConfig();
  if (preset && preset->applyRelativeTorque && _isGrounded) {
    // With full throttle and half steering in a forward direction, the yaw is 0.75 at standstill,
    // 0.5 at 50 km/h and 0.25 from 100 km/h up. Direction -1 flips its sign.
    const float yaw = static_cast<float>(direction) * _throttleInput * _steerInput * (1.5F - Clamp01(speed / 100));
    rigid->AddRelativeTorque(Vector3(0, yaw, 0), engine::ForceMode::Acceleration);
  }
  if (engine::Transform* com = COM.get()) {
    // Only a moved marker is written: setting the centre rebuilds the body's shape.
    const Vector3 local = transform().InverseTransformPoint(com->position());
    if (glm::length(local - rigid->centerOfMass()) > 1e-5F) rigid->SetCenterOfMass(local);
  }
  // Pushes along the car's own down axis, in proportion to speed: a downForce of 25 at 100 km/h
  // gives 2500 N.
  rigid->AddRelativeForce(Vector3(0, -downForce * speed, 0), engine::ForceMode::Force);
}
