/*
 * Supplies what differs between the performance-part panels, plus two free helpers that rank a
 * part's level and price it. Each panel takes its list from the shared parts catalogue, points the
 * selector at the part fitted to the target car, and tells whether the considered part is that
 * fitted one. Equipping goes through EquipAndSave, which receives a small lambda naming the setter
 * for that kind of part. Within one panel the getter, the catalogue list and the setter must all
 * concern the same kind.
 */
#include "ui/customizing/component_upgrades.h"

#include "cars/configuring/car_entity_configuring.h"
#include "cars/model/tuning_components_holder.h"

namespace UserInterfaceInteraction::CarCustomizing {

using Car::Management::CarEntityConfiguring;
using Car::Management::TuningComponentsHolder;

// Matches the level id exactly, including case. Any other id, an empty one included, gives 0, so a
// new level needs its own line here to rank above that.
int TuningComponentLevelIndex(const Car::Management::TuningComponentBase& tuningComponent) {
  const std::string level = tuningComponent.ComponentLevel().LevelID();
  if (level == "Street") return 1;
  if (level == "Pro") return 2;
  if (level == "Advanced") return 3;
  return 0;
}

// The price is the part's own price plus 5% of the car's price, so the same part costs more on a
// dearer car. A part at 1000 for a car at 50000 comes to 1000 + 2500 = 3500.
std::int32_t TuningComponentPrice(std::int32_t partPrice, std::int32_t carPrice) {
  const float carShare = static_cast<float>(carPrice) * 0.05F;
  const float price = static_cast<float>(partPrice) + carShare;
  // With the default rounding mode, a part at 100 for a car at 50 gives 102.5 and becomes 102,
  // while a part at 101 gives 103.5 and becomes 104. A plain cast would drop the fraction instead.
  return static_cast<std::int32_t>(std::nearbyint(price));  // halves go to the even neighbour
}

// Engine: the description names the power the part adds to the car's base torque.

void EngineComponentUpgrade_UI::FillTuningComponentsList() {
  _tuningComponents = TuningComponentsHolder::Instance().GetAllEngineTuningComponents();
}
// Reads the fitted part through the target car without a check, so the car must be set before this
// runs. The same holds for the other panels.
void EngineComponentUpgrade_UI::FitTuningComponentsSelector() {
  FitSelectorTo(targetCarEntityReader->CarEntityConfiguring().GetEngineTuningComponent());
}
// Compares addresses, not contents: the part counts as equipped only if it is the very object the
// car refers to, and an equal copy would not match. With no considered part the result is false.
bool EngineComponentUpgrade_UI::CheckForTuningComponentIsEquipped() {
  return &targetCarEntityReader->CarEntityConfiguring().GetEngineTuningComponent() == consideredTuningComponent;
}
// Depends on both the car and the part, so it has to run again when either changes. If one is
// missing, the text already shown stays.
void EngineComponentUpgrade_UI::RefreshDescription() {
  if (!consideredTuningComponent || !targetCarEntityReader) return;
  const float baseTorque = targetCarEntityReader->CarEntity().calculablePhysicsConfig.engineTorque;
  // The factor is a share of the base torque, not an absolute gain: a base of 400 with a factor of
  // 0.1 gives 40, shown as +40HP.
  SetDescription(engine::Format("+{0:0}HP", baseTorque * consideredTuningComponent->torqueFactor));
}
void EngineComponentUpgrade_UI::ApplyTuningComponentToCar(const Car::Management::EngineTuningComponent& part) {
  // The lambda is the one place that names the engine slot; the equip and save steps are shared by
  // the panels.
  EquipAndSave(part, [](CarEntityConfiguring& c, const auto& p) { c.SetEngineTuningComponent(p); });
}

void TransmissionComponentUpgrade_UI::FillTuningComponentsList() {
  _tuningComponents = TuningComponentsHolder::Instance().GetAllTransmissionTuningComponents();
}
// Starts the selector from the gearbox part the car has now, not from the head of the list.
void TransmissionComponentUpgrade_UI::FitTuningComponentsSelector() {
  FitSelectorTo(targetCarEntityReader->CarEntityConfiguring().GetTransmissionTuningComponent());
}
bool TransmissionComponentUpgrade_UI::CheckForTuningComponentIsEquipped() {
  return &targetCarEntityReader->CarEntityConfiguring().GetTransmissionTuningComponent() == consideredTuningComponent;
}
// The text is fixed, so unlike the engine panel this needs neither a car nor a considered part.
void TransmissionComponentUpgrade_UI::RefreshDescription() { SetDescription("FASTER SWITCHING, HIGHER TOP SPEED"); }
void TransmissionComponentUpgrade_UI::ApplyTuningComponentToCar(
    const Car::Management::TransmissionTuningComponent& part) {
  EquipAndSave(part, [](CarEntityConfiguring& c, const auto& p) { c.SetTransmissionTuningComponent(p); });
}

void SuspensionComponentUpgrade_UI::FillTuningComponentsList() {
  _tuningComponents = TuningComponentsHolder::Instance().GetAllSuspensionTuningComponents();
}
void SuspensionComponentUpgrade_UI::FitTuningComponentsSelector() {
  FitSelectorTo(targetCarEntityReader->CarEntityConfiguring().GetSuspensionTuningComponent());
}
// Identity again: the catalogue entry must be the same object that the car's configuration
// returns.
bool SuspensionComponentUpgrade_UI::CheckForTuningComponentIsEquipped() {
  return &targetCarEntityReader->CarEntityConfiguring().GetSuspensionTuningComponent() == consideredTuningComponent;
}
void SuspensionComponentUpgrade_UI::RefreshDescription() { SetDescription("INCREASED CONTROL"); }
void SuspensionComponentUpgrade_UI::ApplyTuningComponentToCar(const Car::Management::SuspensionTuningComponent& part) {
  EquipAndSave(part, [](CarEntityConfiguring& c, const auto& p) { c.SetSuspensionTuningComponent(p); });
}

void BrakesComponentUpgrade_UI::FillTuningComponentsList() {
  _tuningComponents = TuningComponentsHolder::Instance().GetAllBrakesTuningComponents();
}
void BrakesComponentUpgrade_UI::FitTuningComponentsSelector() {
  FitSelectorTo(targetCarEntityReader->CarEntityConfiguring().GetBrakesTuningComponent());
}
bool BrakesComponentUpgrade_UI::CheckForTuningComponentIsEquipped() {
  return &targetCarEntityReader->CarEntityConfiguring().GetBrakesTuningComponent() == consideredTuningComponent;
}
void BrakesComponentUpgrade_UI::RefreshDescription() { SetDescription("IMPROVED BRAKING"); }
// The parameter type ties this panel to brake parts, so a part of an unrelated kind does not
// compile here.
void BrakesComponentUpgrade_UI::ApplyTuningComponentToCar(const Car::Management::BrakesTuningComponent& part) {
  EquipAndSave(part, [](CarEntityConfiguring& c, const auto& p) { c.SetBrakesTuningComponent(p); });
}

void BodyComponentUpgrade_UI::FillTuningComponentsList() {
  _tuningComponents = TuningComponentsHolder::Instance().GetAllBodyTuningComponents();
}
void BodyComponentUpgrade_UI::FitTuningComponentsSelector() {
  FitSelectorTo(targetCarEntityReader->CarEntityConfiguring().GetBodyTuningComponent());
}
bool BodyComponentUpgrade_UI::CheckForTuningComponentIsEquipped() {
  return &targetCarEntityReader->CarEntityConfiguring().GetBodyTuningComponent() == consideredTuningComponent;
}
void BodyComponentUpgrade_UI::RefreshDescription() { SetDescription("WEIGHT REDUCTION"); }
// Takes the part to equip as an argument and does not read the considered part itself.
void BodyComponentUpgrade_UI::ApplyTuningComponentToCar(const Car::Management::BodyTuningComponent& part) {
  EquipAndSave(part, [](CarEntityConfiguring& c, const auto& p) { c.SetBodyTuningComponent(p); });
}

}  // namespace UserInterfaceInteraction::CarCustomizing
