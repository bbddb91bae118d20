/*
 * Turns the wallet's credit balance into a short label and its font size. Awake subscribes to
 * wallet changes and draws once; after that each change runs SetAvailableMoneyText, which reads
 * the balance afresh and passes it through Shorten.
 */
#include "ui/garage/available_money_display_ui.h"

#include "app_services/profile/cloud_wallet.h"
#include "engine/core/text_format.h"

namespace UserInterfaceInteraction {

namespace {
constexpr float kThousandsFontSize = 55;  // reference px
constexpr float kMillionsFontSize = 46;
}  // namespace

AvailableMoneyDisplay_UI::ShortBalance AvailableMoneyDisplay_UI::Shorten(std::int32_t balance) {
  // The division is in single precision, as the label's number is.
  const float b = static_cast<float>(balance);
  // The limits are tested in rising order, so each line relies on the ones above having failed. A
  // balance of 250,000 fails here and becomes 250 thousands on the next line. Negative balances
  // end here too.
  if (balance <= 99'999) return {engine::Format("{0:1}K", b / 1'000.0F), kThousandsFontSize};
  if (balance <= 999'999) return {engine::Format("{0:0}K", b / 1'000.0F), kThousandsFontSize};
  if (balance <= 9'999'999) return {engine::Format("{0:3}M", b / 1'000'000.0F), kMillionsFontSize};
  return {"-", std::nullopt};
}

void AvailableMoneyDisplay_UI::Awake() {
  UserProfile::CloudUserRuntimeProfile::Wallet().OnWalletChanged.Add(*this, [this] { SetAvailableMoneyText(); });
  // Shows the current balance without waiting for the first change.
  SetAvailableMoneyText();
}

void AvailableMoneyDisplay_UI::SetAvailableMoneyText() {
  if (!availableMoneyText) return;
  const ShortBalance shortBalance = Shorten(UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits());
  if (shortBalance.fontSize) availableMoneyText->fontSize = *shortBalance.fontSize;
  availableMoneyText->SetText(shortBalance.text);
}

}  // namespace UserInterfaceInteraction
