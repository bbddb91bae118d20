/*
 * Implements the typed store by passing every read and write to the save file found by path and
 * password. Getters check for the key first and turn an absent one into the type's default.
 */
#include "app_services/storage/encrypted_file_storage.h"

#include "platform/storage/save_file.h"

namespace StorageServices {

// Path and password are constant after construction, so a store stays bound to one file for its
// whole life.
EncryptedFileStorage::EncryptedFileStorage(std::string filePath, std::string key)
    : _fileSettings{std::move(key)}, _filePath(std::move(filePath)) {}

// Asks for the file on each call instead of keeping a pointer to it.
platform::SaveFile& EncryptedFileStorage::File() const {
  return *platform::SaveFile::Open(_filePath, _fileSettings.password);
}

std::int32_t EncryptedFileStorage::GetInt(const std::string& key) {
  // `value_or` covers the second way to have no value: the key exists but the load yields nothing.
  return File().HasKey(key) ? File().Load<std::int32_t>(key).value_or(0) : 0;
}
void EncryptedFileStorage::SetInt(const std::string& key, std::int32_t value) { File().Save(key, value); }

std::int64_t EncryptedFileStorage::GetLong(const std::string& key) {
  return File().HasKey(key) ? File().Load<std::int64_t>(key).value_or(0) : 0;
}
void EncryptedFileStorage::SetLong(const std::string& key, std::int64_t value) { File().Save(key, value); }

// An absent key gives no string, which callers can tell apart from a stored empty one.
std::optional<std::string> EncryptedFileStorage::GetString(const std::string& key) {
  return File().HasKey(key) ? File().Load<std::string>(key) : std::nullopt;
}
void EncryptedFileStorage::SetString(const std::string& key, const std::string& value) { File().Save(key, value); }

bool EncryptedFileStorage::GetBool(const std::string& key) {
  return File().HasKey(key) && File().Load<bool>(key).value_or(false);
}
void EncryptedFileStorage::SetBool(const std::string& key, bool value) { File().Save(key, value); }

std::optional<Bytes> EncryptedFileStorage::GetBytes(const std::string& key) {
  return File().HasKey(key) ? File().Load<Bytes>(key) : std::nullopt;
}
void EncryptedFileStorage::SetBytes(const std::string& key, const Bytes& value) { File().Save(key, value); }

bool EncryptedFileStorage::TryGetBytes(const std::string& key, std::optional<Bytes>& bytes) {
  // Overwrites `bytes` whatever the outcome, so a value the caller had placed there is lost.
  bytes = GetBytes(key);
  return bytes && !bytes->empty();
}

bool EncryptedFileStorage::HasKey(const std::string& key) { return File().HasKey(key); }

void EncryptedFileStorage::HoldWrites() { File().HoldWrites(); }
void EncryptedFileStorage::ReleaseWrites() { File().ReleaseWrites(); }

}  // namespace StorageServices
