#pragma once
/// The two stores of the game: the device-bound local store ("Data.es3") and the main store of the player's
/// progress, which is either the guest file ("GuestData.es3") or the platform's cloud store. The main store is fixed
/// for the whole run by its first read; the authentication stage chooses it before anything else reads it.
#include <memory>
#include <string>

#include "app_services/storage/storage_service.h"

namespace StorageServices {

inline constexpr const char* kLocalFileName = "Data.es3";
inline constexpr const char* kGuestFileName = "GuestData.es3";

class AvailableStorages {
 public:
  /// Always the same "Data.es3" store.
  static ILocalStorageService& LocalStorageService();
  /// The main store of this run: the first answer stays for the run. Asked before a store was chosen, it makes
  /// the guest file the main store.
  static IStorageService& MainStorageService();
  static ILocalStorageService& LocalEncryptedFile();
};

class AvailableStorageResolver {
 public:
  static bool GuestStorageWasUsed();
  /// The local flag, or failing that a stored settings snapshot (which only a cloud-era game wrote).
  static bool CloudStorageWasUsed();

  /// The main store created last, or the guest file when none was created yet.
  static IStorageService& GetStorageService();
  static IStorageService& SetGuestStorageAsMain();
  static IStorageService& SetPlatformSpecificCloudStorageAsMain();

 private:
  friend class AvailableStorages;
  static void SetGuestStorageWasUsed(bool used);
  static void SetCloudStorageWasUsed(bool used);
};

/// Builders of the per-car keys of the main store, from content ids joined with no separator.
class SavingKeys {
 public:
  static std::string GetSavableCarTuningDatasetKey(const std::string& targetCar);
  static std::string GetCarBoughtKey(const std::string& targetCar);
  static std::string GetBoughtTuningComponentStateKey(const std::string& targetCar, const std::string& tuningComponent);
};

}  // namespace StorageServices
