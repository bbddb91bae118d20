/*
 * Turns a tuning dataset into live values on the car controller, the rigidbody and the visuals. A
 * full application builds a new dataset processor and runs each group's Apply method, which
 * combines the car's base figures with the equipped part or the adjustable values. Later changes
 * take one of two paths: adjusters and looks write the car and the dataset side by side, while
 * part setters change the dataset first and recompute their group from it. The groups start from
 * the base figures each time, so repeated applications do not add up.
 */
#include "cars/configuring/car_entity_configuring.h"

#include "cars/configuring/car_entity_reader.h"
#include "cars/model/paints_holder.h"
#include "cars/model/visual_wheels_entities_holder.h"
#include "engine//physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "vehicle_physics/vehicle_physics.h"

namespace Car::Management {

void CarEntityConfiguring::SetReferences(VehiclePhysics* physics, CarEntityReader* reader) {
  _carPhysics = physics;
  _carEntityReader = reader;
}

void CarEntityConfiguring::Awake() {
  // References given through SetReferences beforehand are kept; only a missing one is looked up.
  if (!_carPhysics) _carPhysics = GetComponent<VehiclePhysics>();
  if (!_carEntityReader) _carEntityReader = GetComponent<CarEntityReader>();
}

// --- Full applications ---

void CarEntityConfiguring::SetUpByDefault() {
  const CarEntity& car = _carEntityReader->CarEntity();
  // Packed to ids and resolved again, so an authored item missing from its catalogue becomes that catalogue's default.
  const SavableCarTuningDataset defaults{car.replaceableCarPhysicsConfig, car.visualConfig.GetDataPack(),
                                         car.tuningComponents.GetDataPack()};
  // Defaults take the same path as a saved dataset, so both are resolved and applied alike.
  SetTuningDataset(defaults);
}

void CarEntityConfiguring::SetTuningDataset(const SavableCarTuningDataset& dataset) {
  // This destroys the previous processor, so a reference obtained earlier from RuntimeDataset must
  // not be used after this call.
  _localCarTuningDatasetProcessor = std::make_unique<CarTuningDatasetProcessor>(dataset);
  ApplyAll();
}

SavableCarTuningDataset CarEntityConfiguring::GetSavableCarTuningDataset() const {
  return _localCarTuningDatasetProcessor->GetDataPack();
}

void CarEntityConfiguring::ApplyAll() {
  ApplyEngine();
  ApplyTransmission();
  ApplySuspension();
  ApplyBrakes();
  ApplyBody();
  ApplyVisuals();
}

// --- The groups ---

float CarEntityConfiguring::UnboostedEngineTorque() const {
  const float base = _carEntityReader->CarEntity().calculablePhysicsConfig.engineTorque;
  // The factor is a fraction added to the base: 400 with a factor of 0.25 gives 500.
  return base + base * _localCarTuningDatasetProcessor->tuningComponents.engine->torqueFactor;
}

void CarEntityConfiguring::ApplyEngine() { _carPhysics->maxEngineTorque = UnboostedEngineTorque(); }

void CarEntityConfiguring::AddBoostToEnginePower(float boostFactor) {
  // The boost multiplies the unboosted torque, not the controller's current one, so repeated calls
  // do not stack: with 500 unboosted, a factor of 1.2 gives 600 each time, and a factor of 1
  // brings back 500.
  _carPhysics->maxEngineTorque = UnboostedEngineTorque() * boostFactor;
}

void CarEntityConfiguring::ApplyTransmission() {
  const TransmissionTuningComponent& part = *Dataset().tuningComponents.transmission;
  const float base = _carEntityReader->CarEntity().calculablePhysicsConfig.maxSpeed;
  VehiclePhysics& car = *_carPhysics;
  car.gearShiftingDelay = part.shiftingDelay;
  car.clutchInertia = part.clutchInertia;
  // A base of 200 with a factor of 0.1 gives 220 and is used as it is. A base of 320 with the same
  // factor gives 352, which is cut to 340, and a result of 130 would be raised to 150.
  const float topSpeed = base + base * part.maxSpeedFactor;
  car.maxspeed = topSpeed < kMinMaxSpeed ? kMinMaxSpeed : std::min(topSpeed, kMaxMaxSpeed);
  // The part's own threshold is authored but not applied: every car shifts at the same point.
  car.gearShiftingThreshold = kGearShiftingThreshold;
  // This comes last so that the gears are set up with the new top speed and shift values already
  // in place.
  car.InitGears();
}

void CarEntityConfiguring::ApplySuspension() {
  const SuspensionTuningComponent& part = *Dataset().tuningComponents.suspension;
  VehiclePhysics& car = *_carPhysics;
  // The controller recomputes this step's lock from its low-speed lock, so the part sets both.
  car.steerAngle = part.maxSteerAngle;
  car.maxSteerAngle = part.maxSteerAngle;
  car.antiRollFrontHorizontal = part.antiRollFrontHorizontal;
  car.antiRollRearHorizontal = part.antiRollRearHorizontal;
  // These values come from the dataset's adjustable set-up, not from the part, so equipping
  // another suspension part sends the current adjustments again instead of resetting them.
  const ReplaceableCarPhysicsConfig& setUp = Dataset().replaceableCarPhysicsConfig;
  car.SetFrontWheelbaseWidth(setUp.frontWheelbaseWidth);
  car.SetRearWheelbaseWidth(setUp.rearWheelbaseWidth);
  car.SetFrontSuspensionDistance(setUp.frontSuspensionsDistance);
  car.SetRearSuspensionDistance(setUp.rearSuspensionsDistance);
  car.SetFrontSuspensionSpring(setUp.frontSpring);
  car.SetRearSuspensionSpring(setUp.rearSpring);
  car.SetFrontSuspensionDamping(setUp.frontDamping);
  car.SetRearSuspensionDamping(setUp.rearDamping);
  car.SetFrontCamberAngle(setUp.frontCamberAngle);
  car.SetRearCamberAngle(setUp.rearCamberAngle);
}

void CarEntityConfiguring::ApplyBrakes() {
  const float base = _carEntityReader->CarEntity().calculablePhysicsConfig.maxBrakeTorque;
  // As with torque, the factor is a fraction on top of the base: 3000 with 0.2 gives 3600. The
  // balance is an adjustable value, so changing the brakes part leaves it as it was set.
  _carPhysics->brakeTorque = base + base * Dataset().tuningComponents.brakes->brakeTorqueFactor;
  _carPhysics->brakeBalance = Dataset().replaceableCarPhysicsConfig.brakeBalance;
}

void CarEntityConfiguring::ApplyBody() {
  const float base = _carEntityReader->CarEntity().calculablePhysicsConfig.mass;
  // Here the factor takes away: 1500 with 0.1 gives 1350. It has to stay below 1 for the mass to
  // remain positive.
  const float mass = base - base * Dataset().tuningComponents.body->massReduceFactor;
  VehiclePhysics& car = *_carPhysics;
  // The controller's own reference is preferred; the lookup covers a call made before that
  // reference is filled.
  engine::Rigidbody* body = car.rigid ? car.rigid.get() : car.GetComponent<engine::Rigidbody>();
  body->SetMass(mass);
}

void CarEntityConfiguring::ApplyVisuals() {
  CarVisualConfig& look = Dataset().carVisualConfig;
  // The paint goes straight to the painter because the dataset already holds this card. A car
  // without a body painter, or a dataset without a body paint, skips this step.
  if (CarEntityReader& reader = *_carEntityReader; reader.bodyPaint && look.bodyPaint) {
    reader.bodyPaint->SetPaint(*look.bodyPaint);
  }
  // Copies: the set-ups write the same fields back.
  const VisualWheelPaintParts front = look.frontVisualWheelPaintParts;
  const VisualWheelPaintParts rear = look.rearVisualWheelPaintParts;
  // Both wheel models must be set in the dataset by now; only the body paint may be null.
  SetupFrontVisualWheels(*look.frontVisualWheelsEntity, front);
  SetupRearVisualWheels(*look.rearVisualWheelsEntity, rear);
}

// --- Adjusters ---

void CarEntityConfiguring::FrontWheelbaseWidth(float metres) {
  // The dataset stores the width as passed in, not one read back from the controller. That stored
  // value is what ApplySuspension sends again after a change of suspension part. The adjusters
  // below for suspension distance, spring, damping and camber work the same way.
  _carPhysics->SetFrontWheelbaseWidth(metres);
  Dataset().replaceableCarPhysicsConfig.frontWheelbaseWidth = metres;
}
void CarEntityConfiguring::RearWheelbaseWidth(float metres) {
  _carPhysics->SetRearWheelbaseWidth(metres);
  Dataset().replaceableCarPhysicsConfig.rearWheelbaseWidth = metres;
}
void CarEntityConfiguring::FrontSuspensionsDistance(float metres) {
  _carPhysics->SetFrontSuspensionDistance(metres);
  Dataset().replaceableCarPhysicsConfig.frontSuspensionsDistance = metres;
}
void CarEntityConfiguring::RearSuspensionsDistance(float metres) {
  _carPhysics->SetRearSuspensionDistance(metres);
  Dataset().replaceableCarPhysicsConfig.rearSuspensionsDistance = metres;
}
void CarEntityConfiguring::FrontSpring(float value) {
  _carPhysics->SetFrontSuspensionSpring(value);
  Dataset().replaceableCarPhysicsConfig.frontSpring = value;
}
void CarEntityConfiguring::RearSpring(float value) {
  _carPhysics->SetRearSuspensionSpring(value);
  Dataset().replaceableCarPhysicsConfig.rearSpring = value;
}
void CarEntityConfiguring::FrontDamping(float value) {
  _carPhysics->SetFrontSuspensionDamping(value);
  Dataset().replaceableCarPhysicsConfig.frontDamping = value;
}
void CarEntityConfiguring::RearDamping(float value) {
  _carPhysics->SetRearSuspensionDamping(value);
  Dataset().replaceableCarPhysicsConfig.rearDamping = value;
}
void CarEntityConfiguring::FrontCamberAngle(float degrees) {
  _carPhysics->SetFrontCamberAngle(degrees);
  Dataset().replaceableCarPhysicsConfig.frontCamberAngle = degrees;
}
void CarEntityConfiguring::RearCamberAngle(float degrees) {
  _carPhysics->SetRearCamberAngle(degrees);
  Dataset().replaceableCarPhysicsConfig.rearCamberAngle = degrees;
}
void CarEntityConfiguring::BrakeBalance(float front, float rear) {
  // The balance is a plain field on the controller, and ApplyBrakes writes it again from the
  // dataset whenever the brakes part changes.
  _carPhysics->brakeBalance = {front, rear};
  Dataset().replaceableCarPhysicsConfig.brakeBalance = {front, rear};
}

// --- Parts ---

void CarEntityConfiguring::SetEngineTuningComponent(const EngineTuningComponent& part) {
  // The dataset keeps the part's address, not a copy, so the part must outlive its use here; the
  // same holds for the other four setters. It is stored before the group is applied because
  // ApplyEngine reads it from there. Recomputing the torque also ends a boost in effect.
  Dataset().tuningComponents.engine = &part;
  ApplyEngine();
}
void CarEntityConfiguring::SetTransmissionTuningComponent(const TransmissionTuningComponent& part) {
  // Besides the top speed, this path sets up the gears again through InitGears.
  Dataset().tuningComponents.transmission = &part;
  ApplyTransmission();
}
void CarEntityConfiguring::SetSuspensionTuningComponent(const SuspensionTuningComponent& part) {
  // The new part's steering and anti-roll values go out together with the ten stored width,
  // distance, spring, damping and camber values.
  Dataset().tuningComponents.suspension = &part;
  ApplySuspension();
}
void CarEntityConfiguring::SetBrakesTuningComponent(const BrakesTuningComponent& part) {
  Dataset().tuningComponents.brakes = &part;
  ApplyBrakes();
}
void CarEntityConfiguring::SetBodyTuningComponent(const BodyTuningComponent& part) {
  // The mass is worked out from the car's base mass, so replacing one body part with another does
  // not reduce it twice.
  Dataset().tuningComponents.body = &part;
  ApplyBody();
}

// The getters return the equipped part itself. A reference held across a part change still names
// the old part, so ask again after a setter or a full application.
const EngineTuningComponent& CarEntityConfiguring::GetEngineTuningComponent() const {
  return *RuntimeDataset().tuningComponents.engine;
}
const TransmissionTuningComponent& CarEntityConfiguring::GetTransmissionTuningComponent() const {
  return *RuntimeDataset().tuningComponents.transmission;
}
const SuspensionTuningComponent& CarEntityConfiguring::GetSuspensionTuningComponent() const {
  return *RuntimeDataset().tuningComponents.suspension;
}
const BrakesTuningComponent& CarEntityConfiguring::GetBrakesTuningComponent() const {
  return *RuntimeDataset().tuningComponents.brakes;
}
const BodyTuningComponent& CarEntityConfiguring::GetBodyTuningComponent() const {
  return *RuntimeDataset().tuningComponents.body;
}

// --- Looks ---

void CarEntityConfiguring::SetBodyPaint(const CarPaintCard& paint) {
  // The painter receives the card as given, while the dataset stores the address of the
  // catalogue's card with the same colorName. The stored pointer therefore does not depend on how
  // long the caller's card lives.
  if (_carEntityReader->bodyPaint) _carEntityReader->bodyPaint->SetPaint(paint);
  Dataset().carVisualConfig.bodyPaint = &PaintsHolder::Instance().GetPaint(paint.colorName);
}

namespace {
// Either wheel of the pair may be absent, and the other is still set up.
void SetUpPair(ConfigurableVisualWheel* left, ConfigurableVisualWheel* right, const VisualWheelEntity& model,
               const VisualWheelPaintParts& paints) {
  if (left) left->SetupWheel(model, paints);
  if (right) right->SetupWheel(model, paints);
}
}  // namespace

// Fits both front wheels, then records what they wear. The model is kept by address and must
// outlive its use in the dataset, while the paints are copied.
void CarEntityConfiguring::SetupFrontVisualWheels(const VisualWheelEntity& model, const VisualWheelPaintParts& paints) {
  CarEntityReader& reader = *_carEntityReader;
  SetUpPair(reader.flConfigurableVisualWheel.get(), reader.frConfigurableVisualWheel.get(), model, paints);
  Dataset().carVisualConfig.frontVisualWheelsEntity = &model;
  Dataset().carVisualConfig.frontVisualWheelPaintParts = paints;
}

// The rear counterpart, which leaves the front wheels and their dataset fields alone, so the axles
// can carry different models.
void CarEntityConfiguring::SetupRearVisualWheels(const VisualWheelEntity& model, const VisualWheelPaintParts& paints) {
  CarEntityReader& reader = *_carEntityReader;
  SetUpPair(reader.rlConfigurableVisualWheel.get(), reader.rrConfigurableVisualWheel.get(), model, paints);
  Dataset().carVisualConfig.rearVisualWheelsEntity = &model;
  Dataset().carVisualConfig.rearVisualWheelPaintParts = paints;
}

// Without explicit paints the model's own paint parts are used, and they replace whatever paints
// the dataset held for this axle.
void CarEntityConfiguring::SetupFrontVisualWheels(const VisualWheelEntity& model) {
  SetupFrontVisualWheels(model, model.Parts().paintParts);
}
void CarEntityConfiguring::SetupRearVisualWheels(const VisualWheelEntity& model) {
  SetupRearVisualWheels(model, model.Parts().paintParts);
}
// The overloads of this name differ only in what front and rear share. Each ends in the two
// per-axle set-ups, which do the writing to the wheels and the dataset.
void CarEntityConfiguring::SetupVisualWheels(const VisualWheelEntity& model) {
  SetupFrontVisualWheels(model);
  SetupRearVisualWheels(model);
}
void CarEntityConfiguring::SetupVisualWheels(const VisualWheelEntity& front, const VisualWheelEntity& rear) {
  SetupFrontVisualWheels(front);
  SetupRearVisualWheels(rear);
}
void CarEntityConfiguring::SetupVisualWheels(const VisualWheelEntity& model, const VisualWheelPaintParts& paints) {
  SetupFrontVisualWheels(model, paints);
  SetupRearVisualWheels(model, paints);
}
// The fully separate form: each axle gets its own model and its own paints.
void CarEntityConfiguring::SetupVisualWheels(const VisualWheelEntity& front, const VisualWheelPaintParts& frontPaints,
                                             const VisualWheelEntity& rear, const VisualWheelPaintParts& rearPaints) {
  SetupFrontVisualWheels(front, frontPaints);
  SetupRearVisualWheels(rear, rearPaints);
}

namespace {
// Swaps a card for the catalogue's card of the same colorName, so the dataset's paint pointers
// lead into the catalogue and not to a caller's or a wheel's card.
const CarPaintCard* Catalogued(const CarPaintCard& paint) {
  return &PaintsHolder::Instance().GetPaint(paint.colorName);
}
}  // namespace

// Repaints one part of the front wheels without setting up their model again, then brings both
// front paint fields of the dataset up to date.
void CarEntityConfiguring::SetFrontPrimaryVisualWheelsPaint(const CarPaintCard& paint) {
  CarEntityReader& reader = *_carEntityReader;
  for (ConfigurableVisualWheel* wheel :
       {reader.flConfigurableVisualWheel.get(), reader.frConfigurableVisualWheel.get()})
    if (wheel) wheel->SetPrimaryPaint(paint);
  VisualWheelPaintParts& paints = Dataset().carVisualConfig.frontVisualWheelPaintParts;
  paints.primaryPaint = Catalogued(paint);
  // The paint that was not changed is read back from the left wheel, which stands for the pair, so
  // the dataset records what the wheels really wear.
  paints.secondaryPaint = Catalogued(reader.flConfigurableVisualWheel->GetSecondaryPaint());
}

// The mirror case: the secondary paint is the new one, and the primary is read back from the front
// left wheel.
void CarEntityConfiguring::SetFrontSecondaryVisualWheelsPaint(const CarPaintCard& paint) {
  CarEntityReader& reader = *_carEntityReader;
  for (ConfigurableVisualWheel* wheel :
       {reader.flConfigurableVisualWheel.get(), reader.frConfigurableVisualWheel.get()})
    if (wheel) wheel->SetSecondaryPaint(paint);
  VisualWheelPaintParts& paints = Dataset().carVisualConfig.frontVisualWheelPaintParts;
  paints.secondaryPaint = Catalogued(paint);
  paints.primaryPaint = Catalogued(reader.flConfigurableVisualWheel->GetPrimaryPaint());
}

// Same steps as for the front, with the rear left wheel as the one read back and only the rear
// paint fields written.
void CarEntityConfiguring::SetRearPrimaryVisualWheelsPaint(const CarPaintCard& paint) {
  CarEntityReader& reader = *_carEntityReader;
  for (ConfigurableVisualWheel* wheel :
       {reader.rlConfigurableVisualWheel.get(), reader.rrConfigurableVisualWheel.get()})
    if (wheel) wheel->SetPrimaryPaint(paint);
  VisualWheelPaintParts& paints = Dataset().carVisualConfig.rearVisualWheelPaintParts;
  paints.primaryPaint = Catalogued(paint);
  paints.secondaryPaint = Catalogued(reader.rlConfigurableVisualWheel->GetSecondaryPaint());
}

void CarEntityConfiguring::SetRearSecondaryVisualWheelsPaint(const CarPaintCard& paint) {
  CarEntityReader& reader = *_carEntityReader;
  for (ConfigurableVisualWheel* wheel :
       {reader.rlConfigurableVisualWheel.get(), reader.rrConfigurableVisualWheel.get()})
    if (wheel) wheel->SetSecondaryPaint(paint);
  VisualWheelPaintParts& paints = Dataset().carVisualConfig.rearVisualWheelPaintParts;
  paints.secondaryPaint = Catalogued(paint);
  // Only the primary is read back here, as the secondary was recorded from the given card just
  // above.
  paints.primaryPaint = Catalogued(reader.rlConfigurableVisualWheel->GetPrimaryPaint());
}

}  // namespace Car::Management
