#pragma once
/// The persistence contract of everything that survives a restart: typed values under string keys. A key that is
/// absent reads as the type's default: 0, false, no string, no array.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/binary_record.h"

namespace StorageServices {

using Bytes = engine::Bytes;

class IStorageService {
 public:
  virtual ~IStorageService() = default;
  virtual std::int32_t GetInt(const std::string& key) = 0;
  virtual void SetInt(const std::string& key, std::int32_t value) = 0;
  virtual std::int64_t GetLong(const std::string& key) = 0;
  virtual void SetLong(const std::string& key, std::int64_t value) = 0;
  virtual std::optional<std::string> GetString(const std::string& key) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual bool GetBool(const std::string& key) = 0;
  virtual void SetBool(const std::string& key, bool value) = 0;
  virtual std::optional<Bytes> GetBytes(const std::string& key) = 0;
  virtual void SetBytes(const std::string& key, const Bytes& value) = 0;
  /// True only for a present, non-empty array, which is handed out in `bytes` (none otherwise).
  virtual bool TryGetBytes(const std::string& key, std::optional<Bytes>& bytes) = 0;
  /// Writes made between the two calls are stored together when the last hold ends; see `StorageWriteBatch`.
  virtual void HoldWrites() = 0;
  virtual void ReleaseWrites() = 0;
};

/// Holds a store's writes while it lives, so that what belongs together (the credits a purchase takes and the item
/// it gives) is stored whole or, when the game dies first, not at all. Reads inside see the new values.
class StorageWriteBatch {
 public:
  explicit StorageWriteBatch(IStorageService& store) : _store(store) { _store.HoldWrites(); }
  ~StorageWriteBatch() { _store.ReleaseWrites(); }
  StorageWriteBatch(const StorageWriteBatch&) = delete;
  StorageWriteBatch& operator=(const StorageWriteBatch&) = delete;

 private:
  IStorageService& _store;
};

/// The device-bound store also answers whether a key was ever stored.
class ILocalStorageService : public IStorageService {
 public:
  virtual bool HasKey(const std::string& key) = 0;
};

}  // namespace StorageServices
