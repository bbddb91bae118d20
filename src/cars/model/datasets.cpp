/*
 * Converts a car's setup between its stored form, made of ids, and its live form, made of pointers
 * into the catalogues. GetDataPack reads ids off the pointed-to items; SetDataPack looks each id
 * up again, loading catalogues as needed. The pointers own nothing and rely on the catalogues
 * staying loaded. An unknown id becomes the default item, so packing again yields the default's
 * id, not the one that was read.
 */
#include "cars/model/car_tuning_dataset.h"
#include "cars/model/paints_holder.h"
#include "cars/model/tuning_components_holder.h"
#include "cars/model/visual_wheels_entities_holder.h"

namespace Car::Management {
namespace {
// GetPaint searches by dictionary key, so a paint survives storing and reading back only if its
// key equals its colorName.
std::string ColorNameOf(const CarPaintCard* paint) { return paint ? paint->colorName : std::string(); }
template <class T>
std::string IdOf(const T* item) {
  return item ? item->ID() : std::string();
}
}  // namespace

// --- tuning parts and their levels ---

std::shared_ptr<const TuningComponentLevelBase> TuningComponentLevelBase::FromLevelID(const std::string& levelID) {
  // The comparison is exact: "Pro" gives the level of order 2, while "pro" falls through to stock.
  if (levelID == "Street") return std::make_shared<StreetTuningComponentLevel>();
  if (levelID == "Pro") return std::make_shared<ProTuningComponentLevel>();
  if (levelID == "Advanced") return std::make_shared<AdvancedTuningComponentLevel>();
  return std::make_shared<StockTuningComponentLevel>();
}

void TuningComponentBase::ReadBase(const nlohmann::json& j, TuningComponentBase& self) {
  if (!j.is_object()) throw engine::ContentError("(part)", "expected an object");
  from_json(j, static_cast<ContentAssetGUID&>(self));
  std::string level;
  engine::json_detail::ReadField(j, "componentLevel", level);
  // An empty level keeps the stock level that the member starts with, so componentLevel is not
  // null and ComponentLevel() can dereference it.
  if (!level.empty()) self.componentLevel = TuningComponentLevelBase::FromLevelID(level);
  engine::json_detail::ReadField(j, "price", self.price);
}

SavableTuningComponents TuningComponents::GetDataPack() const {
  // Filled by position, and all five fields are strings: a swapped pair would still compile and
  // store ids under the wrong kind. Keep the order of SavableTuningComponents.
  return {IdOf(engine), IdOf(transmission), IdOf(suspension), IdOf(brakes), IdOf(body)};
}

void TuningComponents::SetDataPack(const SavableTuningComponents& pack) {
  const TuningComponentsHolder& parts = TuningComponentsHolder::Instance();
  // Taking addresses is valid because the getters return references to items held by the
  // catalogue, not copies. No pointer is null afterwards.
  engine = &parts.GetEngineTuningComponent(pack.engineID);
  transmission = &parts.GetTransmissionTuningComponent(pack.transmissionID);
  suspension = &parts.GetSuspensionTuningComponent(pack.suspensionID);
  brakes = &parts.GetBrakesTuningComponent(pack.brakesID);
  body = &parts.GetBodyTuningComponent(pack.bodyID);
}

// --- looks ---

VisualWheelPaintParts::VisualWheelPaintParts(const SavableVisualWheelPaintParts& pack) {
  const PaintsHolder& paints = PaintsHolder::Instance();
  primaryPaint = &paints.GetPaint(pack.primaryPaintID);
  secondaryPaint = &paints.GetPaint(pack.secondaryPaintID);
}

SavableVisualWheelPaintParts VisualWheelPaintParts::GetDataPack() const {
  return {ColorNameOf(primaryPaint), ColorNameOf(secondaryPaint)};
}

SavableCarVisualConfig CarVisualConfig::GetDataPack() const {
  // Front comes before rear in both pairs, as in the struct; their types match, so the compiler
  // would not notice a swap.
  return {ColorNameOf(bodyPaint), IdOf(frontVisualWheelsEntity), IdOf(rearVisualWheelsEntity),
          frontVisualWheelPaintParts.GetDataPack(), rearVisualWheelPaintParts.GetDataPack()};
}

void CarVisualConfig::SetDataPack(const SavableCarVisualConfig& pack) {
  const VisualWheelsEntitiesHolder& wheels = VisualWheelsEntitiesHolder::Instance();
  bodyPaint = &PaintsHolder::Instance().GetPaint(pack.bodyPaintID);
  frontVisualWheelsEntity = &wheels.GetVisualWheelEntity(pack.frontVisualWheelsEntityID);
  rearVisualWheelsEntity = &wheels.GetVisualWheelEntity(pack.rearVisualWheelsEntityID);
  frontVisualWheelPaintParts = VisualWheelPaintParts(pack.frontVisualWheelPaintParts);
  rearVisualWheelPaintParts = VisualWheelPaintParts(pack.rearVisualWheelPaintParts);
}

// --- the whole dataset ---

SavableCarTuningDataset CarTuningDatasetProcessor::GetDataPack() const {
  return {replaceableCarPhysicsConfig, carVisualConfig.GetDataPack(), tuningComponents.GetDataPack()};
}

void CarTuningDatasetProcessor::SetDataPack(const SavableCarTuningDataset& dataset) {
  // The physics config is assigned as it stands, with no catalogue look-up, unlike the two parts
  // below.
  replaceableCarPhysicsConfig = dataset.replaceableCarPhysicsConfig;
  carVisualConfig.SetDataPack(dataset.savableCarVisualConfig);
  tuningComponents.SetDataPack(dataset.savableTuningComponents);
}

}  // namespace Car::Management
