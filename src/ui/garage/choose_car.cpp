/*
 * Handles the action button and price tag for the driven car. A car change stores the reader and
 * redraws; a press either selects an owned car or spends credits and marks the car as bought, then
 * redraws. Ownership, selection and balance are read anew on each redraw, so the labels hold no
 * state of their own.
 */
#include "ui/garage/choose_car.h"

#include "app_services/profile/cloud_wallet.h"
#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/ui_shared/ui_sound_management.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/model/car_entity_processor.h"
#include "engine/core/text_format.h"
#include "ui/widgets/text_convertor.h"

namespace UserInterfaceInteraction {

using Car::Management::CarEntityProcessor;
using UserProfile::LocalUserRuntimeProfile;

void ChooseCar::OnEnable() {
  LocalUserRuntimeProfile::OnDrivenCarChanged().Add(
      *this, [this](Car::Management::CarEntityReader* reader) { OnCarChanged(reader); });
  // Catches up with a car change that happened while this component was disabled.
  OnCarChanged(LocalUserRuntimeProfile::DrivenCar());
}

void ChooseCar::OnDisable() { LocalUserRuntimeProfile::OnDrivenCarChanged().RemoveAll(*this); }

void ChooseCar::OnCarChanged(Car::Management::CarEntityReader* reader) {
  // A null reader is stored as well: presses then do nothing, and the labels keep their last text.
  _tempCarEntityReader = reader;
  FitUIWithDrivenCarEntity();
}

void ChooseCar::ChooseOrBuyCar() {
  if (!_tempCarEntityReader) return;
  const Car::Management::CarEntity& car = _tempCarEntityReader->CarEntity();
  if (CarEntityProcessor::GetCarBoughtState(car)) {
    if (LocalUserRuntimeProfile::SelectedCarEntity() == &car) return;
    LocalUserRuntimeProfile::SetSelectedCarEntity(&car);
  } else {
    // The returned object lives to the end of this branch, so it spans both the payment and the
    // change of ownership.
    const auto purchase = CarEntityProcessor::BeginPurchase();
    // Payment comes before ownership. If it is refused, the car stays unowned, no sound plays and
    // the labels are left as they are.
    if (!UserProfile::CloudUserRuntimeProfile::Wallet().TrySpendCreditsAmount(car.price)) return;
    CarEntityProcessor::SetCarBoughtState(car, true);
    UIShared::UISoundManagement::Instance().PlayBaseCashRegister();
  }
  FitUIWithDrivenCarEntity();
}

void ChooseCar::FitUIWithDrivenCarEntity() {
  if (!_tempCarEntityReader || !price || !priceTagImage || !selectOrBuyCar) return;
  const Car::Management::CarEntity& car = _tempCarEntityReader->CarEntity();
  const bool bought = CarEntityProcessor::GetCarBoughtState(car);
  price->SetText(bought ? std::string("BOUGHT")
                        : engine::Format("CR. {0}", Widgets::TextConvertor::CreditsText(car.price)));
  // Selection is tested before ownership, because a selected car would otherwise show as merely
  // selectable.
  if (LocalUserRuntimeProfile::SelectedCarEntity() == &car) {
    priceTagImage->color = DefaultColor;
    selectOrBuyCar->SetText("SELECTED");
  } else if (bought) {
    priceTagImage->color = DefaultColor;
    selectOrBuyCar->SetText("SELECT");
  } else {
    selectOrBuyCar->SetText("BUY");
    // A balance equal to the price is enough: at 5,000 credits a car for 5,000 gets the can-buy
    // colour.
    const bool shortOfCredits = UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits() < car.price;
    priceTagImage->color = shortOfCredits ? CanNotBuyColor : CanBuyColor;
  }
}

}  // namespace UserInterfaceInteraction
