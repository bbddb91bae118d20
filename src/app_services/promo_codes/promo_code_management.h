#pragma once
/// Promo codes: each grants credits, a car, or both, once per player (its used flag lives with the player's
/// progress in the main store). A code may be limited to listed players, by the user id generated once per device.
/// Codes compare exactly; the panel upper-cases what the player types.
#include <string>

namespace PromoCodes {

class PromoCodeManagement {
 public:
  /// The device's generated user id: 22 characters of URL-safe Base64, made and stored on first use.
  static std::string GetGeneratedUserID();
  /// Reads the stored id, making and storing a new one when there is none.
  static std::string SetGeneratedUserID();

  /// Whether the code can be applied now; otherwise `errorDescription` says why ("invalid code", "no permission",
  /// "promo code expired" or "promo code is used").
  static bool IsValid(const std::string& promoCode, std::string& errorDescription);
  /// Applies a valid code; false with the reason otherwise.
  static bool TryGetPromo(const std::string& promoCode, std::string& errorDescription);
  /// The main store's key of the code's used flag.
  static std::string GetKeyForStorage(const std::string& promoCode) { return "PromoIsUsed" + promoCode; }

  static constexpr const char* kGeneratedUserIDKey = "generatedUserID";

 private:
  static void ApplyPromoCode(const std::string& promoCode);
};

}  // namespace PromoCodes
