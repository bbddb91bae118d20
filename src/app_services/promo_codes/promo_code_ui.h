#pragma once
/// The promo-code panel: a code field, the apply button, the result in green or red, and the player's user id,
/// which a tap copies to the clipboard.
#include <string>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class InputField;
class Text;
class Transform;
}  // namespace engine

namespace PromoCodes {

class PromoCodeUI : public engine::Component {
 public:
  engine::Ref<engine::InputField> promoCodeInputField;
  engine::Ref<engine::Text> userIDText;
  engine::Ref<engine::Text> resultText;
  std::string userID;

  /// Bound to the apply button.
  void ApplyPromoCode();
  /// Bound to the id label.
  void CopyUserID();
  void CleanUI();
  void ShowGeneratedUserID();
  void PerformAppliedPromoCode();
  void PerformInvalidPromoCode(const std::string& errorDescription);

 protected:
  void OnEnable() override;
};

/// Builds the panel under `parent`, wired.
PromoCodeUI& BuildPromoCodePanel(engine::Transform& parent);

}  // namespace PromoCodes
