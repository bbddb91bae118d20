#pragma once
/// The player's credits. The wallet keeps no copy of the balance: every access reads or writes the main store, so
/// the balance is always that of the store chosen for this run.
#include <cstdint>

#include "engine/core/event.h"

namespace UserProfile {

class CloudWallet {
 public:
  /// Raised after every change of the balance; read the new one with GetAvailableCredits.
  engine::Event<> OnWalletChanged;

  /// The main store's "AvailableCredits"; 0 when absent.
  std::int32_t GetAvailableCredits() const;
  /// Adds a positive amount; the balance stops at the largest int instead of wrapping. 0 or less does nothing.
  void FillUp(std::int32_t amount);
  /// Takes the amount when the balance covers it; otherwise changes nothing and returns false.
  bool TrySpendCreditsAmount(std::int32_t amount);

 private:
  void SetAvailableCreditsAmount(std::int32_t amount);
};

class CloudUserRuntimeProfile {
 public:
  /// The one wallet of the run.
  static CloudWallet& Wallet();
};

}  // namespace UserProfile
