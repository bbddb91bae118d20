#include "scenes/garage/balance_label.h"

#include "app_services/profile/cloud_wallet.h"

namespace Scenes {

std::string BalanceLabel::GroupThousands(std::int64_t amount) {
  const bool negative = amount < 0;
  // Through unsigned, so the most negative amount has a magnitude too.
  std::uint64_t magnitude = negative ? 0 - static_cast<std::uint64_t>(amount) : static_cast<std::uint64_t>(amount);
  std::string digits = std::to_string(magnitude);
  std::string out;
  const std::size_t n = digits.size();
  for (std::size_t i = 0; i < n; ++i) {
    if (i > 0 && (n - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return negative ? "-" + out : out;
}

void BalanceLabel::OnEnable() {
  UserProfile::CloudUserRuntimeProfile::Wallet().OnWalletChanged.Add(*this, [this] { Refresh(); });
  Refresh();
}

// Wired after it was enabled, so it shows the balance again once it starts.
void BalanceLabel::Start() { Refresh(); }

void BalanceLabel::OnDisable() { UserProfile::CloudUserRuntimeProfile::Wallet().OnWalletChanged.RemoveAll(*this); }

void BalanceLabel::Refresh() {
  if (engine::Text* text = label.get()) {
    text->SetText(GroupThousands(UserProfile::CloudUserRuntimeProfile::Wallet().GetAvailableCredits()));
  }
}

}  // namespace Scenes
