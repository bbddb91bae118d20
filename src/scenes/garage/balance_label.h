#pragma once
/// Shows the wallet's balance on a text label, grouped by thousands, and follows every change of it.
#include <cstdint>
#include <string>

#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace Scenes {

class BalanceLabel : public engine::Component {
 public:
  engine::Ref<engine::Text> label;

  /// "12,450" for 12450; a minus sign first for a negative amount.
  static std::string GroupThousands(std::int64_t amount);

 protected:
  void OnEnable() override;
  void Start() override;
  void OnDisable() override;

 private:
  void Refresh();
};

}  // namespace Scenes
