/*
 * Binds the shared panel template to one part type per class. Each class overrides the same five
 * hooks and adds no state of its own, so the considered part, the part list and the target car
 * live in the base. The hooks are protected, so outside code reaches them through the base and not
 * on these classes directly.
 */
#pragma once
/// The five performance-part panels, one per part kind.
#include "cars/model/tuning_components.h"
#include "ui/customizing/car_component_upgrade_base_ui.h"

namespace UserInterfaceInteraction::CarCustomizing {

// The one panel whose description is computed from the car; the others show a fixed text.
class EngineComponentUpgrade_UI : public CarComponentUpgradeBase_UI<Car::Management::EngineTuningComponent> {
 protected:
  void FitTuningComponentsSelector() override;
  // True only when the considered part is the same object as the fitted one.
  bool CheckForTuningComponentIsEquipped() override;
  void RefreshDescription() override;
  void FillTuningComponentsList() override;
  void ApplyTuningComponentToCar(const Car::Management::EngineTuningComponent& part) override;
};

class TransmissionComponentUpgrade_UI
    : public CarComponentUpgradeBase_UI<Car::Management::TransmissionTuningComponent> {
 protected:
  // Needs the target car to be set, as does the equipped check below.
  void FitTuningComponentsSelector() override;
  bool CheckForTuningComponentIsEquipped() override;
  void RefreshDescription() override;
  void FillTuningComponentsList() override;
  void ApplyTuningComponentToCar(const Car::Management::TransmissionTuningComponent& part) override;
};

class SuspensionComponentUpgrade_UI : public CarComponentUpgradeBase_UI<Car::Management::SuspensionTuningComponent> {
 protected:
  void FitTuningComponentsSelector() override;
  bool CheckForTuningComponentIsEquipped() override;
  void RefreshDescription() override;
  // Assigns the whole list, so calling it again replaces the entries and does not add duplicates.
  void FillTuningComponentsList() override;
  void ApplyTuningComponentToCar(const Car::Management::SuspensionTuningComponent& part) override;
};

class BrakesComponentUpgrade_UI : public CarComponentUpgradeBase_UI<Car::Management::BrakesTuningComponent> {
 protected:
  void FitTuningComponentsSelector() override;
  bool CheckForTuningComponentIsEquipped() override;
  void RefreshDescription() override;
  void FillTuningComponentsList() override;
  void ApplyTuningComponentToCar(const Car::Management::BrakesTuningComponent& part) override;
};

class BodyComponentUpgrade_UI : public CarComponentUpgradeBase_UI<Car::Management::BodyTuningComponent> {
 protected:
  void FitTuningComponentsSelector() override;
  bool CheckForTuningComponentIsEquipped() override;
  void RefreshDescription() override;
  void FillTuningComponentsList() override;
  // Writes to the body slot only; parts of other kinds on the car are not named here.
  void ApplyTuningComponentToCar(const Car::Management::BodyTuningComponent& part) override;
};

}  // namespace UserInterfaceInteraction::CarCustomizing
