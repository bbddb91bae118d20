#pragma once
/// The save-file store: a file of typed values under string keys, encrypted with AES-256-GCM under a key derived once
/// per open from its password (a file without a password is kept in the clear with a checksum). Every change is
/// written at once, atomically and durably, in two copies. A file that is damaged, was tampered with or is no file
/// at all (a folder, a pipe, a device) is kept aside, never overwritten, and its other copy is used; the log says so
/// in one line. Everyone who opens the same file in a run shares
/// one open file, so they see each other's values.
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/storage/save_value.h"
#include "platform/storage/sealed_box.h"

namespace platform {

class SaveFile {
 public:
  /// The open file at `path` (a relative path is taken in the data folder). A missing file starts empty.
  static std::shared_ptr<SaveFile> Open(const std::filesystem::path& path, const std::string& password);
  /// Reads an existing file as it is, repairing nothing: nullptr with the reason in `error` when it is missing or
  /// does not open with this password.
  static std::shared_ptr<SaveFile> OpenExisting(const std::filesystem::path& path, const std::string& password,
                                                std::string& error);
  static bool Exists(const std::filesystem::path& path);
  /// Removes the file (and its previous version). False when it was there and could not be removed.
  static bool Delete(const std::filesystem::path& path);
  /// Where a file name lives: relative names in the data folder of the running application.
  static std::filesystem::path Resolve(const std::filesystem::path& path);

  bool HasKey(const std::string& key) const { return _values.count(key) != 0; }
  /// The value when the key holds one of type T.
  template <class T>
  std::optional<T> Load(const std::string& key) const {
    return ValueAs<T>(_values, key);
  }
  /// Stores the value and writes the file. False when the write failed (logged): the file on disk stays whole and
  /// the value is kept for this run, to be written with the next change.
  bool Save(const std::string& key, SaveValue value);
  bool DeleteKey(const std::string& key);
  /// Changes made between the two calls reach the disk in one write when the last hold is released, so that they
  /// land together or, when the process dies first, not at all. Holds nest.
  void HoldWrites();
  bool ReleaseWrites();
  std::vector<std::string> Keys() const;
  const std::filesystem::path& path() const { return _path; }

  /// Public for the registry's make_shared; use Open.
  SaveFile(std::filesystem::path path, std::string password);

 private:
  struct Contents {
    Bytes salt;
    sealed::Key key{};
    std::map<std::string, SaveValue> values;
  };
  /// None when the bytes are not a file of ours that opens with this password.
  std::optional<Contents> Decode(const Bytes& bytes) const;
  /// Reads the file, falling back to its previous version and keeping a bad file aside.
  void LoadFromDisk();
  bool Write();
  bool WriteUnlessHeld();

  std::filesystem::path _path;
  std::string _password;
  Bytes _salt;
  sealed::Key _key{};
  bool _keyReady = false;
  std::map<std::string, SaveValue> _values;
  int _heldWrites = 0;
  bool _unwritten = false;
};

}  // namespace platform
