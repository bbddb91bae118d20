#pragma once
/// The buy-or-select button of the car on show with its price tag: "BUY" with the price while the car is not owned,
/// "SELECT" once it is, "SELECTED" for the player's chosen car. Buying does not select; a second tap does.
#include "engine/core/object.h"
#include "engine/math/math.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Car::Management {
class CarEntityReader;
}

namespace UserInterfaceInteraction {

class ChooseCar : public engine::Component {
 public:
  static constexpr engine::Color DefaultColor{1, 1, 1, 1};
  static constexpr engine::Color CanBuyColor{0.4941176F, 1, 0.4666667F, 1};
  static constexpr engine::Color CanNotBuyColor{1, 0.4915918F, 0.4666667F, 1};

  engine::Ref<engine::Text> selectOrBuyCar;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::Image> priceTagImage;

  /// Bound to the action button: buys the car on show, or selects it once it is bought.
  void ChooseOrBuyCar();
  void FitUIWithDrivenCarEntity();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnCarChanged(Car::Management::CarEntityReader* reader);

  engine::Ref<Car::Management::CarEntityReader> _tempCarEntityReader;
};

}  // namespace UserInterfaceInteraction
