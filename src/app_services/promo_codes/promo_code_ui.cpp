/*
 * Connects the panel's widgets to PromoCodeManagement. Enabling the panel clears the last entry
 * and result and shows the player's id; applying sends the typed code on and shows success in
 * green or the returned reason in red. Widgets that are missing are skipped.
 */
#include "app_services/promo_codes/promo_code_ui.h"

#include <algorithm>
#include <cctype>

#include "app_services/promo_codes/promo_code_management.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "platform/links/links.h"

namespace PromoCodes {

namespace {
std::string UpperCase(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}
}  // namespace

void PromoCodeUI::OnEnable() {
  CleanUI();
  ShowGeneratedUserID();
}

void PromoCodeUI::CleanUI() {
  if (resultText) resultText->SetPlainText("");
  if (promoCodeInputField) promoCodeInputField->SetText("");
}

void PromoCodeUI::ShowGeneratedUserID() {
  // The bare id is kept apart from the label, so that CopyUserID copies it without the "ID:"
  // prefix and the hint.
  userID = PromoCodeManagement::GetGeneratedUserID();
  if (userIDText) userIDText->SetPlainText("ID:" + userID + " (tap to copy)");
}

void PromoCodeUI::ApplyPromoCode() {
  // Codes are compared exactly and are authored in upper case, so "abc1" has to become "ABC1"
  // before the lookup. A missing field counts as empty text.
  const std::string code = UpperCase(promoCodeInputField ? promoCodeInputField->text() : std::string{});
  std::string errorDescription;
  if (PromoCodeManagement::TryGetPromo(code, errorDescription)) {
    PerformAppliedPromoCode();
  } else {
    PerformInvalidPromoCode(errorDescription);
  }
}

void PromoCodeUI::PerformAppliedPromoCode() {
  if (!resultText) return;
  resultText->color = {0, 1, 0, 1};
  resultText->SetPlainText("PROMO CODE APPLIED");
}

void PromoCodeUI::PerformInvalidPromoCode(const std::string& errorDescription) {
  if (!resultText) return;
  resultText->color = {1, 0, 0, 1};
  resultText->SetPlainText(errorDescription);
}

void PromoCodeUI::CopyUserID() { platform::links::SetClipboardText(userID); }

}  // namespace PromoCodes
