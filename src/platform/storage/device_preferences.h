#pragma once
/// The device's preference store: a few small integers that belong to this device whatever the player's progress
/// (kept in the clear, as a phone keeps them, with a checksum; written at once like a save file).
#include <cstdint>
#include <string>

namespace platform {

class DevicePreferences {
 public:
  static bool HasKey(const std::string& key);
  /// `defaultValue` when the key is absent.
  static std::int32_t GetInt(const std::string& key, std::int32_t defaultValue = 0);
  static void SetInt(const std::string& key, std::int32_t value);
  static void DeleteKey(const std::string& key);
};

}  // namespace platform
