#pragma once
/// Game services on the desktop: a local account and a cloud store in a folder that several devices may share, one
/// encrypted file per key so that a write changes only its key. Each file carries the salt of its key and has a
/// second copy, so no single file holds more than one value's fate. The configuration key `gameServices` picks how
/// they behave: ok, unavailable, sign-in-fails or sync-fails.
#include <filesystem>
#include <map>
#include <string>

#include "platform/storage/game_services.h"
#include "platform/storage/sealed_box.h"

namespace platform {

class DesktopCloudStore : public CloudStore {
 public:
  DesktopCloudStore(std::filesystem::path folder, std::string password, bool synchronizationFails);

  void Synchronize() override;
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
  void HoldWrites() override;
  void ReleaseWrites() override;

  const std::filesystem::path& folder() const { return _folder; }
  /// The file that holds one key: its name is the key in hexadecimal, so no key can reach outside the folder.
  std::filesystem::path FileOf(const std::string& key) const;

 private:
  void Write(const std::string& key, SaveValue value);
  bool WriteKeyFile(const std::string& key, const SaveValue& value);
  /// Reads one key's file, or its copy when the file is missing or damaged; a damaged file is kept aside. `legacy`
  /// tells a value in the form of earlier versions.
  std::optional<SaveValue> ReadKeyFile(const std::string& key, bool& legacy);
  /// False, with one line in the log, when the folder is not a folder this store can use.
  bool FolderIsUsable();
  /// Writes the values of a purchase that a journal holds and its files may miss.
  void FinishJournal();
  /// The salt of the values this device writes, from the folder's salt file (made on first use).
  const Bytes& StoreSalt();
  bool OpensALegacyValue(const Bytes& salt);
  const sealed::Key& KeyFor(const Bytes& salt);
  Bytes Seal(const std::string& magic, const std::string& name, const std::map<std::string, SaveValue>& values);
  std::optional<std::map<std::string, SaveValue>> Unseal(const std::string& magic, const std::string& name,
                                                         const Bytes& file);

  std::filesystem::path _folder;
  std::string _password;
  bool _synchronizationFails;
  Bytes _salt;
  std::map<Bytes, sealed::Key> _keys;        // derived once per salt
  std::map<std::string, SaveValue> _values;  // this device's view of the store
  int _heldWrites = 0;
  std::map<std::string, SaveValue> _held;  // written when the last hold ends
};

class DesktopGameServices : public GameServices {
 public:
  enum class Mode { Ok, Unavailable, SignInFails, SyncFails };
  static Mode ParseMode(const std::string& text);

  DesktopGameServices(Mode mode, std::filesystem::path cloudFolder, std::string cloudPassword);

  bool IsAvailable() const override { return _mode != Mode::Unavailable; }
  bool IsSignedIn() const override { return _signedIn; }
  void SignIn() override;
  CloudStore& Cloud() override { return _cloud; }

 private:
  void Report(SignInStatus status, std::optional<std::string> error);

  Mode _mode;
  bool _signedIn = false;
  DesktopCloudStore _cloud;
};

}  // namespace platform
