#pragma once
/// One performance-part panel of the garage: a level selector (Stock, Street, Pro, Advanced), the part's one-line
/// description and one action button that buys, equips or shows the equipped state of the part at the level shown.
/// Buying equips at once, and every equip stores the car's tuning. The whole flow is here; a subclass binds it to
/// one part kind.
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "app_services/profile/cloud_wallet.h"
#include "app_services/profile/local_user_runtime_profile.h"
#include "app_services/ui_shared/ui_sound_management.h"
#include "cars/configuring/car_entity_configuring.h"
#include "cars/configuring/car_entity_reader.h"
#include "cars/model/car_entity_processor.h"
#include "engine/core/object.h"
#include "engine/core/text_format.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/selector.h"
#include "engine/ui/text.h"
#include "ui/widgets/text_convertor.h"

namespace UserInterfaceInteraction::CarCustomizing {

/// What every part panel shares, whatever its kind.
struct CarComponentUpgradeColors {
  static constexpr float kAlpha = 0.6980392F;  // 178/255
  static constexpr engine::Color CanBuyColor{0.4941176F, 1, 0.4666667F, kAlpha};
  static constexpr engine::Color CanNotBuyColor{1, 0.4915918F, 0.4666667F, kAlpha};
  static constexpr engine::Color EquipColor{1, 0.8784314F, 0.4666667F, kAlpha};
  static constexpr engine::Color EquippedColor{0.4666667F, 0.7215686F, 1, kAlpha};
};

/// Selector position of a part's level: Stock 0, Street 1, Pro 2, Advanced 3, any other level 0.
int TuningComponentLevelIndex(const Car::Management::TuningComponentBase& tuningComponent);
/// Part price plus 5 % of the car's price, in single precision, rounded half to even.
std::int32_t TuningComponentPrice(std::int32_t partPrice, std::int32_t carPrice);

template <class T>
class CarComponentUpgradeBase_UI : public engine::Component, public CarComponentUpgradeColors {
 public:
  using CarEntityReader = Car::Management::CarEntityReader;

  engine::Ref<engine::Text> descriptionText;
  engine::Ref<engine::Selector> tuningComponentLevelsSelector;
  engine::Ref<engine::Button> selectionButton;
  engine::Ref<engine::Image> selectionButtonImage;
  engine::Ref<engine::Text> selectionButtonText;

  const std::vector<const T*>& TuningComponents() const { return _tuningComponents; }
  const T* ConsideredTuningComponent() const { return consideredTuningComponent; }
  CarEntityReader* TargetCarEntityReader() const { return targetCarEntityReader.get(); }

  void FillSelectorItemList() {
    FillTuningComponentsList();
    engine::Selector& selector = *tuningComponentLevelsSelector;
    selector.items.clear();
    tuningComponentsIndex.clear();
    selector.items.resize(_tuningComponents.size());
    _itemActions.assign(_tuningComponents.size(), nullptr);
    for (const T* part : _tuningComponents) {
      const int i = GetTuningComponentIndex(*part);
      tuningComponentsIndex[part] = i;
      // A catalogue whose levels are not a leading run of Stock, Street, Pro, Advanced gets no item past its end.
      if (i >= static_cast<int>(selector.items.size())) continue;
      selector.items[i] = engine::Format("{0}", UpperCase(part->ComponentLevel().LevelID()));
      _itemActions[i] = [this, part] { ChangeTuningComponentLevel(*part); };
    }
    selector.onValueChanged.RemoveAll(*this);
    selector.onValueChanged.Add(*this, [this](int index) {
      if (index >= 0 && index < static_cast<int>(_itemActions.size()) && _itemActions[index]) _itemActions[index]();
    });
    _selectorIsFilled = true;
  }

  void FitSelectionProcessingButton() {
    if (!consideredTuningComponent || !targetCarEntityReader) return;
    const T& part = *consideredTuningComponent;
    if (IsStock(part) || CheckForTuningComponentIsBought(part)) {
      const bool equipped = CheckForTuningComponentIsEquipped();
      SetButton(equipped ? "EQUIPPED" : "EQUIP", equipped ? EquippedColor : EquipColor);
      return;
    }
    const std::int32_t price = CalculatedTuningComponentPrice(part);
    const bool shortOfCredits = UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits() < price;
    SetButton(engine::Format("Cr. {0}", Widgets::TextConvertor::CreditsText(price)),
              shortOfCredits ? CanNotBuyColor : CanBuyColor);
  }

  bool CheckForTuningComponentIsBought(const T& part) const {
    return Car::Management::CarEntityProcessor::GetTuningComponentBoughtState(targetCarEntityReader->CarEntity(), part);
  }

  void ChangeTuningComponentLevel(const T& part) {
    consideredTuningComponent = &part;
    RefreshDescription();
    FitSelectionProcessingButton();
  }

  /// Bound to the action button: buys the part shown (when it is not owned), then equips and stores it.
  void ProcessSelectionButton() {
    if (!consideredTuningComponent || !targetCarEntityReader) return;
    const T& part = *consideredTuningComponent;
    // The credits, the bought part and the car's tuning that equips it are stored together.
    const auto purchase = Car::Management::CarEntityProcessor::BeginPurchase();
    if (!IsStock(part) && !CheckForTuningComponentIsBought(part)) {
      if (!UserProfile::CloudUserRuntimeProfile::Wallet().TrySpendCreditsAmount(CalculatedTuningComponentPrice(part))) {
        return;
      }
      UIShared::UISoundManagement::Instance().PlayBaseCashRegister();
      Car::Management::CarEntityProcessor::SetTuningComponentBoughtState(targetCarEntityReader->CarEntity(), part,
                                                                         true);
    } else if (CheckForTuningComponentIsEquipped()) {
      return;
    }
    ApplyTuningComponentToCar(part);
    FitSelectionProcessingButton();
  }

  void OnDrivenCarChanged(CarEntityReader* car) {
    // The panel acts only on an owned car; for any other it keeps what it showed.
    if (!car || !Car::Management::CarEntityProcessor::GetCarBoughtState(car->CarEntity())) return;
    targetCarEntityReader = car;
    if (!_tuningComponents.empty()) FitTuningComponentsSelector();
  }

  int GetTuningComponentIndex(const Car::Management::TuningComponentBase& part) const {
    return TuningComponentLevelIndex(part);
  }

  std::int32_t CalculatedTuningComponentPrice(const Car::Management::TuningComponentBase& part) const {
    return TuningComponentPrice(part.Price(), targetCarEntityReader->CarEntity().price);
  }

 protected:
  void OnEnable() override {
    if (!_selectorIsFilled && tuningComponentLevelsSelector) FillSelectorItemList();
    UserProfile::LocalUserRuntimeProfile::OnDrivenCarChanged().Add(
        *this, [this](CarEntityReader* car) { OnDrivenCarChanged(car); });
    OnDrivenCarChanged(UserProfile::LocalUserRuntimeProfile::DrivenCar());
  }
  void OnDisable() override { UserProfile::LocalUserRuntimeProfile::OnDrivenCarChanged().RemoveAll(*this); }
  void Start() override {
    if (selectionButton) selectionButton->onClick.Add(*this, [this] { ProcessSelectionButton(); });
  }

  virtual void FitTuningComponentsSelector() = 0;
  virtual bool CheckForTuningComponentIsEquipped() = 0;
  virtual void RefreshDescription() = 0;
  virtual void FillTuningComponentsList() = 0;
  virtual void ApplyTuningComponentToCar(const T& part) = 0;

  /// The selector shows the equipped part's level, and the panel considers that part.
  void FitSelectorTo(const T& equipped) {
    const auto found = tuningComponentsIndex.find(&equipped);
    if (tuningComponentLevelsSelector) {
      tuningComponentLevelsSelector->SetIndex(found != tuningComponentsIndex.end() ? found->second : 0, false);
    }
    ChangeTuningComponentLevel(equipped);
  }
  void SetDescription(const std::string& text) {
    if (descriptionText) descriptionText->SetText(text);
  }
  /// Equips through the car's configuring component, then stores the car's whole tuning at once.
  template <class Setter>
  void EquipAndSave(const T& part, Setter setter) {
    setter(targetCarEntityReader->CarEntityConfiguring(), part);
    Car::Management::CarEntityProcessor::SaveCarEntityDataToCloud(*targetCarEntityReader);
  }

  std::vector<const T*> _tuningComponents;
  std::map<const T*, int> tuningComponentsIndex;
  engine::Ref<CarEntityReader> targetCarEntityReader;
  const T* consideredTuningComponent = nullptr;
  bool _selectorIsFilled = false;

 private:
  static bool IsStock(const T& part) { return part.ComponentLevel().LevelID() == "Stock"; }
  static std::string UpperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
  }
  void SetButton(const std::string& label, const engine::Color& color) {
    if (selectionButtonText) selectionButtonText->SetText(label);
    if (selectionButtonImage) selectionButtonImage->color = color;
  }

  std::vector<std::function<void()>> _itemActions;  // the select action of each selector item
};

}  // namespace UserInterfaceInteraction::CarCustomizing
