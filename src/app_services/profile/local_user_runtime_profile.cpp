/*
 * The selected and the driven car live in one state object kept by the engine's globals, and the
 * static methods reach it through State(). Setting the selected car also records it for the next
 * start, while setting the driven car raises an event.
 */
#include "app_services/profile/local_user_runtime_profile.h"

#include "cars/model/car_entity_processor.h"
#include "engine/core/globals.h"

namespace UserProfile {
namespace {
struct ProfileState {
  const Car::Management::CarEntity* _selectedCarEntity = nullptr;
  engine::Ref<Car::Management::CarEntityReader> _drivenCar;
  engine::Event<Car::Management::CarEntityReader*> OnDrivenCarChanged;
};
ProfileState& State() { return engine::Globals::Get<ProfileState>(); }
}  // namespace

const Car::Management::CarEntity* LocalUserRuntimeProfile::SelectedCarEntity() { return State()._selectedCarEntity; }

void LocalUserRuntimeProfile::SetSelectedCarEntity(const Car::Management::CarEntity* car) {
  if (!car) return;
  // The bare pointer is kept without ownership, so the entity must outlive its selection.
  State()._selectedCarEntity = car;
  Car::Management::CarEntityProcessor::SetLastSelectedCarEntity(*car);
}

LocalUserRuntimeProfile::CarEntityReader* LocalUserRuntimeProfile::DrivenCar() { return State()._drivenCar.get(); }

void LocalUserRuntimeProfile::SetDrivenCar(CarEntityReader* car, const engine::Object& instance) {
  ProfileState& state = State();
  state._drivenCar = engine::Ref<CarEntityReader>(car, instance);
  // Raised after the reference is stored, so a listener that calls DrivenCar() gets the same car
  // as the event's argument.
  state.OnDrivenCarChanged.Raise(car);
}

engine::Event<LocalUserRuntimeProfile::CarEntityReader*>& LocalUserRuntimeProfile::OnDrivenCarChanged() {
  return State().OnDrivenCarChanged;
}

}  // namespace UserProfile
