#pragma once
/// The balance in the garage's top bar, in a short form ("12.3K", "1.500M"). It follows every balance write for as
/// long as it exists, shown or hidden, so it is current whenever it is shown.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace UserInterfaceInteraction {

class AvailableMoneyDisplay_UI : public engine::Component {
 public:
  engine::Ref<engine::Text> availableMoneyText;

  struct ShortBalance {
    std::string text;
    std::optional<float> fontSize;  // reference px; none keeps the size last set
  };
  /// The short form of a balance: thousands with one decimal up to 99,999, whole thousands up to 999,999, millions
  /// with three decimals up to 9,999,999, and "-" above.
  static ShortBalance Shorten(std::int32_t balance);

  void SetAvailableMoneyText();

 protected:
  /// Subscribes for the component's whole life: the subscription ends with it.
  void Awake() override;
};

}  // namespace UserInterfaceInteraction
