#pragma once
/// A store over one encrypted save file in the data folder. Every setter writes the file at once; there is no
/// separate save step. Two stores over the same file share its values.
#include <memory>
#include <string>

#include "app_services/storage/storage_service.h"

namespace platform {
class SaveFile;
}

namespace StorageServices {

class EncryptedFileStorage : public ILocalStorageService {
 public:
  /// `key` is the file's password.
  EncryptedFileStorage(std::string filePath, std::string key);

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
  bool HasKey(const std::string& key) override;
  void HoldWrites() override;
  void ReleaseWrites() override;

  const std::string& filePath() const { return _filePath; }

 private:
  /// The settings the save-file store opens this file with: AES under the password.
  struct FileSettings {
    std::string password;
  };
  platform::SaveFile& File() const;

  const FileSettings _fileSettings;
  const std::string _filePath;
};

}  // namespace StorageServices
