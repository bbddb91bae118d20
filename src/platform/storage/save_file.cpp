/*
 * Holds typed values in memory and rewrites the whole file when they change. Open hands out
 * objects from a registry in the engine's globals, and LoadFromDisk fills a new one through
 * Decode. Save and DeleteKey alter the map and mark it unwritten, then WriteUnlessHeld decides
 * whether Write runs now or waits for the last hold to end. Write and Decode must agree on the
 * byte layout, because each is the other's inverse.
 */
#include "platform/storage/save_file.h"

#include <algorithm>
#include <cstring>

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "platform/storage/durable_file.h"

namespace platform {
namespace {

// The leading bytes tell two layouts apart. A sealed file is magic, version, salt and box; a plain
// one is magic, version, digest and values.
constexpr char kSealedMagic[4] = {'Z', 'S', 'A', 'V'};
constexpr char kPlainMagic[4] = {'Z', 'S', 'P', 'L'};
constexpr std::uint8_t kFormatVersion = 1;
constexpr std::size_t kMagicSize = 4;
constexpr std::size_t kDigestSize = 32;

struct OpenSaveFiles {
  std::map<std::string, std::shared_ptr<SaveFile>> files;
};

bool StartsWith(const Bytes& bytes, const char (&magic)[4]) {
  // The size must exceed 4, not just reach it, because the version byte at index 4 is read as
  // well.
  return bytes.size() > kMagicSize && std::memcmp(bytes.data(), magic, kMagicSize) == 0 &&
         bytes[kMagicSize] == kFormatVersion;
}

Bytes Header(const char (&magic)[4]) {
  Bytes header(magic, magic + kMagicSize);
  header.push_back(kFormatVersion);
  return header;
}

}  // namespace

SaveFile::SaveFile(std::filesystem::path path, std::string password)
    : _path(std::move(path)), _password(std::move(password)) {}

std::filesystem::path SaveFile::Resolve(const std::filesystem::path& path) {
  // Without a running application a relative path stays as given and so refers to the working
  // directory.
  if (path.is_absolute() || !engine::Application::Exists()) return path;
  return engine::Application::Current().dataDir() / path;
}

std::shared_ptr<SaveFile> SaveFile::Open(const std::filesystem::path& path, const std::string& password) {
  const std::filesystem::path full = Resolve(path);
  auto& open = engine::Globals::Get<OpenSaveFiles>().files;
  // Indexing creates an empty slot on the first open, which the null test below catches.
  auto& slot = open[full.string()];
  // A different password puts a newly loaded object in the slot; holders of the earlier object
  // keep it, with its own values.
  if (slot && slot->_password == password) return slot;
  slot = std::make_shared<SaveFile>(full, password);
  slot->LoadFromDisk();
  return slot;
}

std::shared_ptr<SaveFile> SaveFile::OpenExisting(const std::filesystem::path& path, const std::string& password,
                                                 std::string& error) {
  const std::filesystem::path full = Resolve(path);
  // This object never enters the registry, so it shares no later changes with one obtained from
  // Open.
  auto file = std::make_shared<SaveFile>(full, password);
  std::string problem;
  const auto bytes = durable::ReadFile(full, problem);
  if (!bytes) {
    error = full.string() + (problem.empty() ? std::string(" does not exist") : " " + problem);
    return nullptr;
  }
  auto contents = file->Decode(*bytes);
  if (!contents) {
    error = full.string() + " cannot be decrypted or is damaged";
    return nullptr;
  }
  // The derived key is not taken over, so the first Write derives it again from this salt.
  file->_salt = std::move(contents->salt);
  file->_values = std::move(contents->values);
  return file;
}

bool SaveFile::Exists(const std::filesystem::path& path) {
  std::error_code ec;
  return std::filesystem::exists(Resolve(path), ec);
}

bool SaveFile::Delete(const std::filesystem::path& path) {
  const std::filesystem::path full = Resolve(path);
  if (auto* open = engine::Globals::Find<OpenSaveFiles>()) open->files.erase(full.string());
  return durable::Remove(full);
}

// Changes no member: the salt, key and values come back together, so a failed attempt leaves the
// object as it was.
std::optional<SaveFile::Contents> SaveFile::Decode(const Bytes& bytes) const {
  Contents contents;
  Bytes plain;
  if (_password.empty()) {
    // The shortest accepted size is 4 + 1 + 32 = 37 bytes, which keeps the slices below within the
    // data.
    if (!StartsWith(bytes, kPlainMagic) || bytes.size() < kMagicSize + 1 + kDigestSize) return std::nullopt;
    const Bytes digest(bytes.begin() + kMagicSize + 1, bytes.begin() + kMagicSize + 1 + kDigestSize);
    plain.assign(bytes.begin() + kMagicSize + 1 + kDigestSize, bytes.end());
    // The checksum is compared before the values are parsed, so altered content does not reach
    // DecodeValues.
    if (sealed::Digest(plain) != digest) return std::nullopt;
  } else {
    const std::size_t headerSize = kMagicSize + 1 + sealed::kSaltSize;
    if (!StartsWith(bytes, kSealedMagic) || bytes.size() < headerSize) return std::nullopt;
    const Bytes header(bytes.begin(), bytes.begin() + headerSize);
    contents.salt.assign(header.begin() + kMagicSize + 1, header.end());
    // The key is derived once for the salt this file was opened with.
    contents.key = (_keyReady && contents.salt == _salt) ? _key : sealed::DeriveKey(_password, contents.salt);
    // The 21 header bytes (4 + 1 + 16) are authenticated too and must equal what Write passed to
    // Seal.
    auto opened = sealed::Open(contents.key, Bytes(bytes.begin() + headerSize, bytes.end()), header);
    if (!opened) return std::nullopt;
    plain = std::move(*opened);
  }
  auto values = DecodeValues(plain);
  if (!values) return std::nullopt;
  contents.values = std::move(*values);
  return contents;
}

// Takes the first candidate that decodes. If neither does, the values stay empty and the salt
// unset, which makes the first sealed Write draw a new one.
void SaveFile::LoadFromDisk() {
  const std::filesystem::path copy = durable::BackupOf(_path);
  for (const std::filesystem::path& candidate : {_path, copy}) {
    std::string problem;
    const auto bytes = durable::ReadFile(candidate, problem);
    if (!bytes && problem.empty()) continue;  // not there
    if (bytes) {
      if (auto contents = Decode(*bytes)) {
        _salt = std::move(contents->salt);
        _key = contents->key;
        _keyReady = !_password.empty();
        _values = std::move(contents->values);
        if (candidate == copy)
          engine::Log::Warning("Using the last good copy of {}: {}", _path.string(), copy.string());
        return;
      }
      problem = "is damaged or was changed outside the game";
    }
    // Set aside, never deleted: the next write puts a good file and its copy in place.
    durable::ReportUnusable(candidate, problem, durable::KeepAside(candidate));
  }
}

bool SaveFile::Save(const std::string& key, SaveValue value) {
  _values[key] = std::move(value);
  _unwritten = true;
  return WriteUnlessHeld();
}

bool SaveFile::DeleteKey(const std::string& key) {
  // Deleting an absent key counts as success and causes no write.
  if (_values.erase(key) == 0) return true;
  _unwritten = true;
  return WriteUnlessHeld();
}

void SaveFile::HoldWrites() { ++_heldWrites; }

bool SaveFile::ReleaseWrites() {
  // A release without a matching hold does not push the count below zero.
  if (_heldWrites > 0) --_heldWrites;
  return WriteUnlessHeld();
}

bool SaveFile::WriteUnlessHeld() {
  // True here can also mean that the write is still pending. After two holds, the first release
  // goes from 2 to 1 and writes nothing; the second reaches 0 and writes.
  if (_heldWrites > 0 || !_unwritten) return true;
  // A failed write leaves the mark set, so a later change or final release writes the whole map
  // again.
  _unwritten = !Write();
  return !_unwritten;
}

std::vector<std::string> SaveFile::Keys() const {
  std::vector<std::string> keys;
  for (const auto& entry : _values) keys.push_back(entry.first);
  return keys;
}

bool SaveFile::Write() {
  const Bytes plain = EncodeValues(_values);
  Bytes file;
  if (_password.empty()) {
    file = Header(kPlainMagic);
    const Bytes digest = sealed::Digest(plain);
    file.insert(file.end(), digest.begin(), digest.end());
    file.insert(file.end(), plain.begin(), plain.end());
  } else {
    // The salt has the wrong size when nothing was loaded. A new salt makes any earlier key
    // useless, hence the reset.
    if (_salt.size() != sealed::kSaltSize) {
      _salt = sealed::RandomBytes(sealed::kSaltSize);
      _keyReady = false;
    }
    // Later writes reuse this key, sparing the slow derivation; Seal draws a new nonce each time,
    // as GCM needs under one key.
    if (!_keyReady) {
      _key = sealed::DeriveKey(_password, _salt);
      _keyReady = true;
    }
    file = Header(kSealedMagic);
    file.insert(file.end(), _salt.begin(), _salt.end());
    // At this point the buffer holds just the header and salt, which serve as associated data, so
    // the box may be appended only afterwards.
    const Bytes box = sealed::Seal(_key, plain, file);
    file.insert(file.end(), box.begin(), box.end());
  }
  std::string error;
  if (!durable::WriteFile(_path, file, true, error)) {
    engine::Log::Error("Saving failed, the previous file is kept: {}", error);
    return false;
  }
  return true;
}

}  // namespace platform
