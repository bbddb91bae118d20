#pragma once
/// The main store over the platform's cloud key-value store: every getter and setter forwards to the store's own.
/// The store is synchronised once per run, during start-up.
#include "app_services/storage/storage_service.h"

namespace StorageServices {

class NativePlatformCloud : public IStorageService {
 public:
  std::int32_t GetInt(const std::string& key) override;
  void SetInt(const std::string& key, std::int32_t value) override;
  std::int64_t GetLong(const std::string& key) override;
  void SetLong(const std::string& key, std::int64_t value) override;
  std::optional<std::string> GetString(const std::string& key) override;
  void SetString(const std::string& key, const std::string& value) override;
  bool GetBool(const std::string& key) override;
  void SetBool(const std::string& key, bool value) override;
  std::optional<Bytes> GetBytes(const std::string& key) override;
  void SetBytes(const std::string& key, const Bytes& value) override;
  bool TryGetBytes(const std::string& key, std::optional<Bytes>& bytes) override;
  void HoldWrites() override;
  void ReleaseWrites() override;
};

}  // namespace StorageServices
