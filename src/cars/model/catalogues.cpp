/*
 * Loads the content catalogues and answers look-ups by id. Each Instance() asks the engine's asset
 * cache for its holder; the first call parses the JSON, and the catalogues' from_json goes through
 * ReadKind, which rejects a default that is not among the items. The getters rely on that check:
 * they dereference the default without testing it, and FindOr turns an unknown id into it. Wheel
 * models and cars also need a second pass after loading, run once from their Instance(). Garage
 * offsets stand apart: they have no authored default, and a car without an entry gets Vector3{}.
 */
#include "cars/model/car_entities_holder.h"
#include "cars/model/paints_holder.h"
#include "cars/model/tuning_components_holder.h"
#include "cars/model/visual_wheels_entities_holder.h"
#include "engine/assets/assets.h"

namespace Car::Management {
namespace {

/// Reads a catalogue's dictionary and default; an authored default that the dictionary lacks is a content error.
template <class T>
void ReadKind(const nlohmann::json& j, const char* dictionaryName, CatalogueDictionary<T>& dictionary,
              const char* defaultName, std::string& defaultId) {
  // The dictionary must be filled before the check below, which looks the default up in it.
  engine::json_detail::ReadField(j, dictionaryName, dictionary);
  engine::json_detail::ReadField(j, defaultName, defaultId);
  // The GetDefault methods dereference Find's result on the strength of this check. With the keys
  // "A" and "B" and the default "C", Find returns nullptr and the load fails with an error naming
  // both the default's field and the dictionary.
  if (!dictionary.Find(defaultId))
    throw engine::ContentError(defaultName, "names no item of " + std::string(dictionaryName));
}

// Takes the fallback by reference and may hand that same reference back, so callers must pass an
// item that outlives the call, not a temporary. The fallback is worked out before the look-up,
// even when the id is found.
template <class T>
const T& FindOr(const CatalogueDictionary<T>& dictionary, const std::string& id, const T& fallback) {
  const T* found = dictionary.Find(id);
  return found ? *found : fallback;
}

}  // namespace

// --- paints ---

PaintsHolder& PaintsHolder::Instance() { return engine::Assets::Load<PaintsHolder>(kResourcePath); }

void from_json(const nlohmann::json& j, PaintsHolder& self) {
  ReadKind(j, "paintCores", self.paintCores, "defaultPaint", self.defaultPaint);
}

// Needs a holder that was read from JSON: in a default-constructed one Find has nothing to return
// and the dereference is invalid. The same holds for the other GetDefault methods here.
const CarPaintCard& PaintsHolder::GetDefaultPaint() const { return *paintCores.Find(defaultPaint); }

const CarPaintCard& PaintsHolder::GetPaint(const std::string& id) const {
  return FindOr(paintCores, id, GetDefaultPaint());
}

// --- wheel models ---

VisualWheelsEntitiesHolder& VisualWheelsEntitiesHolder::Instance() {
  // Load returns the same cached object on each call, so the flag kept inside it limits the pass
  // below to the first call.
  auto& holder = engine::Assets::Load<VisualWheelsEntitiesHolder>(kResourcePath);
  if (!holder._linked) {
    // Set before the loop, so a call back into Instance() during the pass gets the holder instead
    // of starting the pass again.
    holder._linked = true;
    // The JSON gives rim paints as colour names, and this turns them into pointers through
    // PaintsHolder, which loads itself on demand. Until then a wheel's paint pointers are null, so
    // fetch the holder through Instance() and not straight from Assets::Load.
    for (VisualWheelEntity* wheel : holder._visualWheelsEntities.Mutable()) wheel->ResolvePaints();
  }
  return holder;
}

void from_json(const nlohmann::json& j, VisualWheelsEntitiesHolder& self) {
  ReadKind(j, "_visualWheelsEntities", self._visualWheelsEntities, "defaultVisualWheelEntity",
           self.defaultVisualWheelEntity);
}

const VisualWheelEntity& VisualWheelsEntitiesHolder::GetDefaultVisualWheelEntity() const {
  return *_visualWheelsEntities.Find(defaultVisualWheelEntity);
}

const VisualWheelEntity& VisualWheelsEntitiesHolder::GetVisualWheelEntity(const std::string& id) const {
  return FindOr(_visualWheelsEntities, id, GetDefaultVisualWheelEntity());
}

// --- tuning parts ---

TuningComponentsHolder& TuningComponentsHolder::Instance() {
  return engine::Assets::Load<TuningComponentsHolder>(kResourcePath);
}

void from_json(const nlohmann::json& j, TuningComponentsHolder& self) {
  // The item type is deduced from the dictionary argument, but nothing ties the two name strings
  // to the members beside them, so keep each group of four matched. The first kind that fails its
  // check ends the whole load with an exception.
  ReadKind(j, "engineTuningComponents", self.engineTuningComponents, "defaultEngineTuningComponent",
           self.defaultEngineTuningComponent);
  ReadKind(j, "transmissionTuningComponents", self.transmissionTuningComponents, "defaultTransmissionTuningComponent",
           self.defaultTransmissionTuningComponent);
  ReadKind(j, "suspensionTuningComponents", self.suspensionTuningComponents, "defaultSuspensionTuningComponent",
           self.defaultSuspensionTuningComponent);
  ReadKind(j, "brakesTuningComponents", self.brakesTuningComponents, "defaultBrakesTuningComponent",
           self.defaultBrakesTuningComponent);
  ReadKind(j, "bodyTuningComponents", self.bodyTuningComponents, "defaultBodyTuningComponent",
           self.defaultBodyTuningComponent);
}

const EngineTuningComponent& TuningComponentsHolder::GetDefaultEngineTuningComponent() const {
  return *engineTuningComponents.Find(defaultEngineTuningComponent);
}
const TransmissionTuningComponent& TuningComponentsHolder::GetDefaultTransmissionTuningComponent() const {
  return *transmissionTuningComponents.Find(defaultTransmissionTuningComponent);
}
const SuspensionTuningComponent& TuningComponentsHolder::GetDefaultSuspensionTuningComponent() const {
  return *suspensionTuningComponents.Find(defaultSuspensionTuningComponent);
}
const BrakesTuningComponent& TuningComponentsHolder::GetDefaultBrakesTuningComponent() const {
  return *brakesTuningComponents.Find(defaultBrakesTuningComponent);
}
const BodyTuningComponent& TuningComponentsHolder::GetDefaultBodyTuningComponent() const {
  return *bodyTuningComponents.Find(defaultBodyTuningComponent);
}

// An id is searched for within its own kind only. A brakes id passed here yields the default
// engine part, unless an engine part has the same key.
const EngineTuningComponent& TuningComponentsHolder::GetEngineTuningComponent(const std::string& id) const {
  return FindOr(engineTuningComponents, id, GetDefaultEngineTuningComponent());
}
const TransmissionTuningComponent& TuningComponentsHolder::GetTransmissionTuningComponent(const std::string& id) const {
  return FindOr(transmissionTuningComponents, id, GetDefaultTransmissionTuningComponent());
}
const SuspensionTuningComponent& TuningComponentsHolder::GetSuspensionTuningComponent(const std::string& id) const {
  return FindOr(suspensionTuningComponents, id, GetDefaultSuspensionTuningComponent());
}
const BrakesTuningComponent& TuningComponentsHolder::GetBrakesTuningComponent(const std::string& id) const {
  return FindOr(brakesTuningComponents, id, GetDefaultBrakesTuningComponent());
}
const BodyTuningComponent& TuningComponentsHolder::GetBodyTuningComponent(const std::string& id) const {
  return FindOr(bodyTuningComponents, id, GetDefaultBodyTuningComponent());
}

// --- cars ---

CarEntitiesHolder& CarEntitiesHolder::Instance() {
  auto& holder = engine::Assets::Load<CarEntitiesHolder>(kResourcePath);
  if (!holder._linked) {
    holder._linked = true;
    // Runs after the whole dictionary is read, and goes through Mutable() because All() gives only
    // const pointers.
    for (CarEntity* car : holder.carEntities.Mutable()) car->ResolveDefaults();
  }
  return holder;
}

void from_json(const nlohmann::json& j, CarEntitiesHolder& self) {
  ReadKind(j, "carEntities", self.carEntities, "defaultCarEntity", self.defaultCarEntity);
}

const CarEntity& CarEntitiesHolder::GetDefaultCarEntity() const { return *carEntities.Find(defaultCarEntity); }

const CarEntity& CarEntitiesHolder::GetCarEntity(const std::string& id) const {
  return FindOr(carEntities, id, GetDefaultCarEntity());
}

// --- garage offsets ---

CarsEntitiesCenterPositions& CarsEntitiesCenterPositions::Instance() {
  return engine::Assets::Load<CarsEntitiesCenterPositions>("ContentHolders/CarsEntitiesCenterPositions");
}

void from_json(const nlohmann::json& j, CarsEntitiesCenterPositions& self) {
  const auto it = j.find("positions");
  // A missing list is not an error: the map stays as it was, and look-ups fall back to Vector3{}.
  if (it == j.end()) return;
  if (!it->is_array()) throw engine::ContentError("positions", "expected a list of {\"key\", \"value\"} pairs");
  for (const nlohmann::json& pair : *it) {
    engine::Vector3 offset{};
    from_json(pair.at("value"), offset);
    // Assignment through operator[] lets a later pair replace an earlier one with the same key,
    // where CatalogueDictionary would throw.
    self.positions[pair.at("key").get<std::string>()] = offset;
  }
}

// Matches on the car's own ID(), so the keys in the positions list must be spelled exactly like
// those ids.
engine::Vector3 CarsEntitiesCenterPositions::GetPosition(const CarEntity& car) const {
  auto it = positions.find(car.ID());
  return it == positions.end() ? engine::Vector3{} : it->second;
}

}  // namespace Car::Management
