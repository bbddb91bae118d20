/*
 * Runs a single wheel of a car: it finds the surface under the tyre, sets grip from it, and turns
 * the car's torque, brake and steering requests into collider values. Start caches the terrain map
 * and applies the preset's friction shape, and each physics step then refreshes the ground contact
 * before anything that depends on it. The ground index and the two friction curves are the state
 * passed between the steps. The driving methods also read and write flags on the car, such as
 * those showing that ABS or traction control is acting. The settings and the ground table are
 * required, and their accessors throw when they cannot be had.
 */
#include "vehicle_physics/vehicle_physics_wheel_collider.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/terrain.h"
#include "engine/scene/application.h"
#include "vehicle_physics/companions/skidmarks.h"
#include "vehicle_physics/companions/vehicle_physics_scene_manager.h"
#include "vehicle_physics/vehicle_physics.h"
#include "vehicle_physics/vehicle_physics_settings.h"

using engine::Clamp;
using engine::Clamp01;
using engine::Vector3;

namespace {
constexpr float kNarrowGeometry = 20.695452F;  // Ackermann split: with these the inner wheel turns
constexpr float kWideGeometry = 25.906507F;    // 1.15299 x the lock and the outer 0.92107 x
}  // namespace

// --- Lookups ---

WheelCollider& VehiclePhysicsWheelCollider::wheelCollider() {
  // Adds a collider when the object has none, so callers always get a valid reference.
  if (!_wheelCollider) {
    WheelCollider* c = GetComponent<WheelCollider>();
    if (!c) c = &gameObject().AddComponent<WheelCollider>();
    _wheelCollider = c;
  }
  return *_wheelCollider;
}

VehiclePhysics* VehiclePhysicsWheelCollider::carController() {
  // Null when no parent holds a car; the search is then repeated on the next call, so a wheel
  // attached later still finds its car.
  if (!_carController) _carController = GetComponentInParent<VehiclePhysics>();
  return _carController.get();
}

engine::Rigidbody* VehiclePhysicsWheelCollider::rigid() {
  if (!_rigid && carController()) _rigid = carController()->GetComponent<engine::Rigidbody>();
  return _rigid.get();
}

GlobalVehiclePhysicsSettings& VehiclePhysicsWheelCollider::Settings() {
  // A failed load is not remembered, so a later call can succeed after an earlier one threw.
  if (!_settings) _settings = GlobalVehiclePhysicsSettings::Instance();
  if (!_settings) throw std::runtime_error("car-physics settings are missing");
  return *_settings;
}

VehiclePhysicsGroundMaterials& VehiclePhysicsWheelCollider::GroundMaterials() {
  if (!_vehiclePhysicsGroundMaterialsInstance) {
    _vehiclePhysicsGroundMaterialsInstance = VehiclePhysicsGroundMaterials::Instance();
  }
  // An empty table is refused as well, because Entry clamps to the last index and needs at least
  // one row.
  if (!_vehiclePhysicsGroundMaterialsInstance || _vehiclePhysicsGroundMaterialsInstance->frictions.empty()) {
    throw std::runtime_error("the ground-material table is missing or empty");
  }
  return *_vehiclePhysicsGroundMaterialsInstance;
}

const std::vector<GroundMaterialFrictions>& VehiclePhysicsWheelCollider::physicsFrictions() {
  return GroundMaterials().frictions;
}

// Reads the cached table without loading it, so GroundMaterials must have run first, as Frictions
// and ApplyMotorTorque make sure. With four rows, a ground index of 9 reads row 3.
const GroundMaterialFrictions& VehiclePhysicsWheelCollider::Entry() const {
  const auto& frictions = _vehiclePhysicsGroundMaterialsInstance->frictions;
  return frictions[static_cast<std::size_t>(Clamp(groundIndex, 0, static_cast<int>(frictions.size()) - 1))];
}

// --- Life cycle ---

void VehiclePhysicsWheelCollider::OnEnable() {
  // The subscription is kept so that OnDisable can remove exactly this one; a disabled wheel does
  // not react to preset changes.
  _behaviorSubscription = VehiclePhysicsSceneManager::OnBehaviorChanged().Add(*this, [this] { CheckBehavior(); });
}

void VehiclePhysicsWheelCollider::OnDisable() {
  VehiclePhysicsSceneManager::OnBehaviorChanged().Remove(_behaviorSubscription);
}

void VehiclePhysicsWheelCollider::Start() {
  VehiclePhysics* car = carController();
  // Called for its check and its caching: a missing table stops the wheel here, before the rest of
  // the setup.
  GroundMaterials();
  if (car) allWheelColliders = car->GetComponentsInChildren<VehiclePhysicsWheelCollider>(true);
  GetTerrainData();
  CheckBehavior();
  if (!Settings().dontUseSkidmarks) skidmarksManager = Skidmarks::Instance();
  // A body of 1500 gives each wheel a mass of 100, so the wheels keep a fixed proportion to the
  // car.
  if (Settings().useFixedWheelColliders && rigid()) wheelCollider().mass = rigid()->mass() / 15;
  CreateEffects();
  MakePivot();
  // Roles are set only for the four named wheels; extra wheels match neither test and keep the
  // flags they came with. Driving power is not decided here but in FixedUpdate, since it follows
  // the car's drive type.
  if (car && car->overrideWheels) {
    if (this == car->FrontLeftWheelCollider.get() || this == car->FrontRightWheelCollider.get()) {
      isFrontAxis = true;
      brakingMultiplier = 1;
      canBrake = canSteer = true;
    }
    if (this == car->RearLeftWheelCollider.get() || this == car->RearRightWheelCollider.get()) {
      isFrontAxis = false;
      brakingMultiplier = 1;
      canBrake = canHandbrake = true;
    }
  }
  // A car kept across scene loads (the garage's car taken on a ride) drives on each new scene's ground.
  engine::Application::Current().scenes().sceneLoaded.Add(*this, [this](const std::string&) { EnterScene(); });
}

void VehiclePhysicsWheelCollider::EnterScene() {
  GetTerrainData();
  // A mark index from the previous scene means nothing to the new scene's drawer, so the trail
  // starts afresh.
  lastSkidmark = -1;
  if (!Settings().dontUseSkidmarks) skidmarksManager = Skidmarks::Instance();
}

// Runs at Start and whenever the selected preset changes. It begins from the collider's present
// curves, so without a preset the same values are written back.
void VehiclePhysicsWheelCollider::CheckBehavior() {
  WheelCollider& c = wheelCollider();
  forwardFrictionCurve = c.forwardFriction;
  sidewaysFrictionCurve = c.sidewaysFriction;
  if (const VehiclePhysicsConfig* p = Settings().SelectedVehiclePhysicsConfig()) {
    forwardFrictionCurve = SetFrictionCurves(forwardFrictionCurve, p->forwardExtremumSlip, p->forwardExtremumValue,
                                             p->forwardAsymptoteSlip, p->forwardAsymptoteValue);
    sidewaysFrictionCurve = SetFrictionCurves(sidewaysFrictionCurve, p->sidewaysExtremumSlip, p->sidewaysExtremumValue,
                                              p->sidewaysAsymptoteSlip, p->sidewaysAsymptoteValue);
  }
  c.forwardFriction = forwardFrictionCurve;
  c.sidewaysFriction = sidewaysFrictionCurve;
}

// Works on a copy of the curve and leaves stiffness alone, because Frictions sets that from the
// ground.
WheelFrictionCurve VehiclePhysicsWheelCollider::SetFrictionCurves(WheelFrictionCurve curve, float extremumSlip,
                                                                  float extremumValue, float asymptoteSlip,
                                                                  float asymptoteValue) {
  curve.extremumSlip = extremumSlip;
  curve.extremumValue = extremumValue;
  curve.asymptoteSlip = asymptoteSlip;
  curve.asymptoteValue = asymptoteValue;
  return curve;
}

// --- Each physics step ---

void VehiclePhysicsWheelCollider::FixedUpdate() {
  VehiclePhysics* car = carController();
  WheelCollider& c = wheelCollider();
  // The contact must be refreshed first: the ground index, the friction and the brake logic all
  // read wheelHit or isGrounded.
  isGrounded = c.GetGroundHit(wheelHit);
  groundIndex = GetGroundMaterialIndex();
  // Wheel circumference times turns per hour, in km/h. A radius of 0.34 at 800 rpm gives about
  // 102; a wheel turning backwards gives 0.
  wheelRPM2Speed = std::max(0.0F, c.radius * 6.28F * c.rpm() * 60 / 1000);
  if (car && car->overrideWheels) {
    const bool front = this == car->FrontLeftWheelCollider.get() || this == car->FrontRightWheelCollider.get();
    const bool rear = this == car->RearLeftWheelCollider.get() || this == car->RearRightWheelCollider.get();
    // Evaluated each step, so a change of drive type takes effect while driving. Front-wheel and
    // rear-wheel drive power only the named pair, which leaves extra wheels unpowered.
    switch (car->wheelTypeChoise) {
      case VehiclePhysics::WheelType::AWD:
      case VehiclePhysics::WheelType::BIASED:
        canPower = true;
        break;
      case VehiclePhysics::WheelType::FWD:
        canPower = front;
        break;
      case VehiclePhysics::WheelType::RWD:
        canPower = rear;
        break;
    }
  }
  Frictions();
  SkidMarks();
  Audio();
  Particles();
  StabilityBraking();
}

// Brakes a single wheel to turn the car back on line: a front wheel for understeer, a rear one for
// oversteer. It stands aside once the brake or handbrake input reaches 0.5, because
// ApplyBrakeTorque assigns the torque rather than adding to it.
void VehiclePhysicsWheelCollider::StabilityBraking() {
  VehiclePhysics* car = carController();
  if (!car || !car->isActiveAndEnabled() || !car->ESP || car->CurrentBrakeInput() >= 0.5F ||
      car->CurrentHandbrakeInput() >= 0.5F) {
    return;
  }
  const float k = car->brakeTorque * car->ESPStrength;
  if (car->underSteering) {
    // The sign of the slip picks the side. With brakeTorque 2000, ESPStrength 0.25 and rearSlip
    // -0.4, the left wheel gets 500 x 0.4 = 200 and the right one 0.
    if (this == car->FrontLeftWheelCollider.get()) ApplyBrakeTorque(k * std::max(0.0F, -car->rearSlip));
    if (this == car->FrontRightWheelCollider.get()) ApplyBrakeTorque(k * std::max(0.0F, car->rearSlip));
  }
  if (car->overSteering) {
    if (this == car->RearLeftWheelCollider.get()) ApplyBrakeTorque(k * std::max(0.0F, -car->frontSlip));
    if (this == car->RearRightWheelCollider.get()) ApplyBrakeTorque(k * std::max(0.0F, car->frontSlip));
  }
}

int VehiclePhysicsWheelCollider::GetGroundMaterialIndex() {
  // An airborne wheel, a hit at the world origin and a collider without a material all fall back
  // to the first row of the table.
  if (!isGrounded || glm::dot(wheelHit.point, wheelHit.point) < 1e-10F || !wheelHit.material) return 0;
  const VehiclePhysicsGroundMaterials& table = GroundMaterials();
  const std::vector<GroundMaterialFrictions>& frictions = physicsFrictions();
  const std::string& name = wheelHit.material->name;
  int result = 0;
  bool fired = false;
  for (std::size_t i = 0; i < frictions.size(); ++i) {
    // A name containing "Grass" gives index 1 before the table names are compared. Otherwise the
    // last row with exactly this name wins.
    if (name.find("Grass") != std::string::npos) {
      result = 1;
      fired = true;
    } else if (name == frictions[i].groundMaterial) {
      result = static_cast<int>(i);
      fired = true;
    }
  }
  if (fired) return result;
  // Reached only when no row names the material, so a direct match takes precedence over the
  // terrain's painted layers.
  for (const TerrainFrictions& terrain : table.terrainFrictions) {
    if (terrain.groundMaterial != name || !mTerrainData) continue;
    int x = 0, z = 0;
    ConvertToSplatMapCoordinate(transform().position(), x, z);
    const int layers = static_cast<int>(mNumTextures);
    for (int i = 0; i < layers; ++i) {
      // The map is stored row by row with the layers of a cell side by side. With a width of 512
      // and 4 layers, x 10, z 2 and layer 1 sit at (2 x 512 + 10) x 4 + 1 = 4137.
      const std::size_t cell =
          (static_cast<std::size_t>(z) * static_cast<std::size_t>(alphamapWidth) + static_cast<std::size_t>(x)) *
              static_cast<std::size_t>(layers) +
          static_cast<std::size_t>(i);
      if (cell < mSplatmapData.size() && mSplatmapData[cell] > 0) result = i;
    }
    // Translates the layer number into a ground index. A layer beyond the list keeps its own
    // number, which the final clamp brings into the table's range.
    if (result >= 0 && result < static_cast<int>(terrain.splatmapIndexes.size())) {
      result = terrain.splatmapIndexes[static_cast<std::size_t>(result)].index;
    }
  }
  return Clamp(result, 0, static_cast<int>(frictions.size()) - 1);
}

void VehiclePhysicsWheelCollider::GetTerrainData() {
  engine::Terrain* terrain = engine::Terrain::activeTerrain();
  mTerrainData = terrain;
  // Without a terrain the old map is dropped, so ground lookups skip the terrain branch instead of
  // reading the last scene's data.
  if (!terrain) {
    alphamapWidth = alphamapHeight = 0;
    mSplatmapData.clear();
    mNumTextures = 0;
    return;
  }
  const engine::TerrainData& data = terrain->terrainData();
  terrainPosition = terrain->transform().position();
  terrainSize = data.size;
  alphamapWidth = data.alphamapWidth;
  alphamapHeight = data.alphamapHeight;
  mSplatmapData = data.alphamaps;
  const int cells = alphamapWidth * alphamapHeight;
  // A 512 x 512 map has 262144 cells, so 1048576 weights mean 4 layers. An empty map yields 0
  // layers and avoids the division.
  const int layers = cells > 0 ? static_cast<int>(mSplatmapData.size()) / cells : 0;  // whole layers only
  mNumTextures = static_cast<float>(layers);
}

void VehiclePhysicsWheelCollider::ConvertToSplatMapCoordinate(Vector3 worldPosition, int& x, int& z) const {
  // With the terrain starting at x -500, 1000 wide and 512 cells across, a wheel at x 0 falls in
  // cell 256.
  const float fx = (worldPosition.x - terrainPosition.x) / terrainSize.x * static_cast<float>(alphamapWidth);
  const float fz = (worldPosition.z - terrainPosition.z) / terrainSize.z * static_cast<float>(alphamapHeight);
  // A wheel past the terrain's edge reads the edge's cell rather than memory outside the map.
  x = Clamp(std::isfinite(fx) ? static_cast<int>(fx) : 0, 0, std::max(alphamapWidth - 1, 0));
  // A terrain size of zero makes the quotient infinite or not a number, and converting that to int
  // is undefined, so such a result becomes cell 0.
  z = Clamp(std::isfinite(fz) ? static_cast<int>(fz) : 0, 0, std::max(alphamapHeight - 1, 0));
}

void VehiclePhysicsWheelCollider::Frictions() {
  VehiclePhysics* car = carController();
  // Loads the table that Entry reads on the next line.
  GroundMaterials();
  const GroundMaterialFrictions& entry = Entry();
  const bool rear = car && (this == car->RearLeftWheelCollider.get() || this == car->RearRightWheelCollider.get());
  // Pulling the handbrake past 0.75 halves the sideways grip of the two named rear wheels, which
  // lets the tail slide.
  const float h = rear && car->CurrentHandbrakeInput() > 0.75F ? 0.5F : 1.0F;
  forwardFrictionCurve.stiffness = entry.forwardStiffness;
  sidewaysFrictionCurve.stiffness = h * entry.sidewaysStiffness * tractionHelpedSidewaysStiffness;
  const VehiclePhysicsConfig* preset = Settings().SelectedVehiclePhysicsConfig();
  // Drift reshapes the curve members, so it has to run before they are copied to the collider.
  if (preset && preset->applyExternalWheelFrictions) Drift();
  WheelCollider& c = wheelCollider();
  c.forwardFriction = forwardFrictionCurve;
  c.sidewaysFriction = sidewaysFrictionCurve;
  c.wheelDampingRate = entry.damp;
  audioClip = entry.groundSound;
  audioVolume = entry.volume;
}

void VehiclePhysicsWheelCollider::Drift() {
  VehiclePhysics* car = carController();
  engine::Rigidbody* body = rigid();
  if (!car || !body) return;
  const Vector3 v = transform().InverseTransformDirection(body->velocity());
  // Sliding sideways and wheel slip both raise d, which lowers grip. A sideways speed of 5 and a
  // forward slip of 0.2 give 0.5 + 0.06 = 0.56, so the peaks aim for 0.44 and the tails for 0.47
  // before clamping.
  const float d = v.x * v.x / 50 + 1.5F * wheelHit.forwardSlip * wheelHit.forwardSlip;
  const bool front = this == car->FrontLeftWheelCollider.get() || this == car->FrontRightWheelCollider.get();
  // The lower limit for forward grip is 1 on wheels other than the front pair. Since 1 - d cannot
  // exceed 1, their forward grip does not fall as the slide grows.
  const float l = front ? 0.1F : 1.0F;
  forwardFrictionCurve.extremumValue = Clamp(1 - d, l, maxForwardStiffness);
  forwardFrictionCurve.asymptoteValue = Clamp(0.75F - d / 2, l, minForwardStiffness);
  const float s = front ? 0.5F : 0.4F;
  sidewaysFrictionCurve.extremumValue = Clamp(1 - d, s, maxSidewaysStiffness);
  sidewaysFrictionCurve.asymptoteValue = Clamp(0.75F - d / 2, s, minSidewaysStiffness);
}

// --- Driving ---

void VehiclePhysicsWheelCollider::ApplyMotorTorque(float torque) {
  VehiclePhysics* car = carController();
  WheelCollider& c = wheelCollider();
  if (car && car->TCS) {
    const float rpm = c.rpm();
    // A nearly still wheel gets its torque uncut, so the car can pull away.
    if (std::fabs(rpm) < 1) {
      car->TCSAct = false;
    } else {
      const float s = std::fabs(wheelSlipAmountForward);
      GroundMaterials();
      if (s <= Entry().slip) {
        car->TCSAct = false;
      } else {
        car->TCSAct = true;
        // Torque is reduced twice in proportion to slip. For a torque of 1000, slip 0.5 and
        // strength 0.5, t1 is 750 and r is 187.5, which leaves 562.5. The limit at 0 stops the cut
        // from reversing the drive, and the second branch mirrors this for a wheel turning
        // backwards.
        const float t1 = torque - s * torque * car->TCSStrength;
        const float r = t1 * s * car->TCSStrength;
        torque = rpm > 1 ? std::max(t1 - std::max(r, 0.0F), 0.0F) : std::min(t1 + std::max(-r, 0.0F), 0.0F);
      }
    }
  }
  // Checked after traction control, so the speed and engine limits override whatever torque is
  // left.
  if (OverTorque()) torque = 0;
  c.motorTorque = std::fabs(torque) > 1 ? torque : 0;
}

bool VehiclePhysicsWheelCollider::OverTorque() {
  const VehiclePhysics* car = carController();
  if (!car) return false;
  // The gear index is clamped, so -1 reads the first gear. With no gears the limit is 0, and a
  // moving car is then held back by engine speed alone.
  const float gearTop =
      car->gears.empty()
          ? 0
          : static_cast<float>(car->gears[static_cast<std::size_t>(
                                              Clamp(car->currentGear, 0, static_cast<int>(car->gears.size()) - 1))]
                                   .maxSpeed);
  return car->speed > car->maxspeed || (car->speed > gearTop && car->engineRPM > car->maxEngineRPM) ||
         !car->engineRunning;
}

// The outer wheel follows a wider circle and so turns less than the inner one. For a full right
// turn with an angle of 40, the left wheel gets about 36.8 degrees and the right one about 46.1.
void VehiclePhysicsWheelCollider::ApplySteering(float steerInput, float angle) {
  VehiclePhysics* car = carController();
  WheelCollider& c = wheelCollider();
  const bool left = transform().localPosition().x < 0;
  const float k = angle * 0.017453292F * 2.55F;
  float steer = 0;
  if (steerInput > 0) {
    steer = steerInput * (left ? kNarrowGeometry : kWideGeometry) * k;
  } else if (steerInput < 0) {
    steer = steerInput * (left ? kWideGeometry : kNarrowGeometry) * k;
  }
  const bool mechanical = car && car->wheelDamage == VehiclePhysics::WheelDamage::Mechanical;
  // Toe bent by damage counts only in the mechanical damage mode.
  const float toeNow = mechanical ? toe + damagedToe : toe;
  // Toe is mirrored across the car: a toe of 1 adds 1 degree on the left and takes 1 off on the
  // right.
  c.steerAngle = steer + (left ? toeNow : -toeNow);
}

void VehiclePhysicsWheelCollider::ApplyBrakeTorque(float torque) {
  VehiclePhysics* car = carController();
  if (car && car->ABS && car->CurrentHandbrakeInput() <= 0.1F) {
    // Clamping makes any torque of 1 or more count as 1, so slip is compared with the threshold
    // directly. At a threshold of 0.35, a slip of 0.5 releases the brake for this call and a slip
    // of 0.2 lets the torque through. Handbrake input above 0.1 bypasses this, so the handbrake
    // can lock the wheels.
    if (std::fabs(wheelHit.forwardSlip) * Clamp01(torque) >= car->ABSThreshold) {
      car->ABSAct = true;
      torque = 0;
    } else {
      car->ABSAct = false;
    }
  }
  // A torque of 1 or less in size is stored as 0, so tiny leftovers do not drag on the wheel.
  wheelCollider().brakeTorque = std::fabs(torque) > 1 ? torque : 0;
}
