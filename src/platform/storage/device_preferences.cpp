/*
 * Forwards each call to the SaveFile that Open returns for one fixed name, so all callers share
 * one set of values.
 */
#include "platform/storage/device_preferences.h"

#include "platform/storage/save_file.h"

namespace platform {
namespace {
constexpr const char* kFileName = "Preferences.dat";
SaveFile& File() { return *SaveFile::Open(kFileName, ""); }
}  // namespace

bool DevicePreferences::HasKey(const std::string& key) { return File().HasKey(key); }

std::int32_t DevicePreferences::GetInt(const std::string& key, std::int32_t defaultValue) {
  // Load matches the exact type, so a key that holds a bool also yields the default.
  return File().Load<std::int32_t>(key).value_or(defaultValue);
}

void DevicePreferences::SetInt(const std::string& key, std::int32_t value) { File().Save(key, value); }

void DevicePreferences::DeleteKey(const std::string& key) { File().DeleteKey(key); }

}  // namespace platform
