/*
 * Adapts the platform's cloud store to the storage contract, so code holding an `IStorageService`
 * works the same over the cloud as over a file. No values are cached here; each call goes straight
 * to the cloud store, and the result for an absent key is whatever that store returns.
 */
#include "app_services/storage/native_platform_cloud.h"

#include "platform/storage/game_services.h"

namespace StorageServices {
namespace {
// Looked up anew on every call, so no reference to the store is held between calls.
platform::CloudStore& Cloud() { return platform::GameServices::Current().Cloud(); }
}  // namespace

std::int32_t NativePlatformCloud::GetInt(const std::string& key) { return Cloud().GetInt(key); }
void NativePlatformCloud::SetInt(const std::string& key, std::int32_t value) { Cloud().SetInt(key, value); }
std::int64_t NativePlatformCloud::GetLong(const std::string& key) { return Cloud().GetLong(key); }
void NativePlatformCloud::SetLong(const std::string& key, std::int64_t value) { Cloud().SetLong(key, value); }
std::optional<std::string> NativePlatformCloud::GetString(const std::string& key) { return Cloud().GetString(key); }
void NativePlatformCloud::SetString(const std::string& key, const std::string& value) { Cloud().SetString(key, value); }
bool NativePlatformCloud::GetBool(const std::string& key) { return Cloud().GetBool(key); }
void NativePlatformCloud::SetBool(const std::string& key, bool value) { Cloud().SetBool(key, value); }
std::optional<Bytes> NativePlatformCloud::GetBytes(const std::string& key) { return Cloud().GetBytes(key); }
void NativePlatformCloud::SetBytes(const std::string& key, const Bytes& value) { Cloud().SetBytes(key, value); }

// Goes through `GetBytes` and reports false for an absent key and for an empty array alike.
bool NativePlatformCloud::TryGetBytes(const std::string& key, std::optional<Bytes>& bytes) {
  bytes = GetBytes(key);
  return bytes && !bytes->empty();
}

void NativePlatformCloud::HoldWrites() { Cloud().HoldWrites(); }
void NativePlatformCloud::ReleaseWrites() { Cloud().ReleaseWrites(); }

}  // namespace StorageServices
