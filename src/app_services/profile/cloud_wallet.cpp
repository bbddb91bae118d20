/*
 * Each operation reads the balance from the main store, works out the new one in 64 bits and
 * writes it back through a single private setter, which then raises the change event.
 */
#include "app_services/profile/cloud_wallet.h"

#include <algorithm>
#include <limits>

#include "app_services/storage/available_storages.h"
#include "engine/core/globals.h"

namespace UserProfile {
namespace {
constexpr const char* kAvailableCreditsKey = "AvailableCredits";
}

std::int32_t CloudWallet::GetAvailableCredits() const {
  return StorageServices::AvailableStorages::MainStorageService().GetInt(kAvailableCreditsKey);
}

void CloudWallet::FillUp(std::int32_t amount) {
  if (amount <= 0) return;
  // Added in 64 bits because the sum may not fit in 32: 2147483647 + 1 gives 2147483648 here,
  // which the next statement cuts back to 2147483647.
  const std::int64_t sum = static_cast<std::int64_t>(GetAvailableCredits()) + amount;
  SetAvailableCreditsAmount(
      static_cast<std::int32_t>(std::min<std::int64_t>(sum, std::numeric_limits<std::int32_t>::max())));
}

bool CloudWallet::TrySpendCreditsAmount(std::int32_t amount) {
  const std::int32_t balance = GetAvailableCredits();
  if (balance < amount) return false;
  const std::int64_t rest = static_cast<std::int64_t>(balance) - amount;
  SetAvailableCreditsAmount(
      static_cast<std::int32_t>(std::min<std::int64_t>(rest, std::numeric_limits<std::int32_t>::max())));
  return true;
}

void CloudWallet::SetAvailableCreditsAmount(std::int32_t amount) {
  StorageServices::AvailableStorages::MainStorageService().SetInt(kAvailableCreditsKey, amount);
  // Raised after the write, because the event carries no amount and listeners have to read the
  // balance back.
  OnWalletChanged.Raise();
}

CloudWallet& CloudUserRuntimeProfile::Wallet() { return engine::Globals::Get<CloudWallet>(); }

}  // namespace UserProfile
