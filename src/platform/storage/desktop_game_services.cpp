/*
 * Keeps the cloud values in a map in memory and mirrors them to sealed files, one per key.
 * Synchronize fills the map from the folder, finishes a purchase left in the journal and rewrites
 * values of the earlier form. Getters read the map alone, so what the files hold shows up after a
 * Synchronize. Setters go through Write, which changes the map at once and the file either at once
 * or when the last hold is released. Sign-in is played out from the configured mode, and its
 * results, like those of Synchronize, are posted to the main thread.
 */
#include "platform/storage/desktop_game_services.h"

#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <set>

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "platform/storage/durable_file.h"

namespace platform {
namespace {

// A value file is its magic, the salt its key was derived from and the sealed value; the sealed part is bound to
// the header and to the key's name, so a file copied under another key's name does not open. Files of earlier
// versions hold only the sealed value, under the key of the folder's salt file.
const std::string kLegacyValueMagic("ZCLD\x01", 5);
const std::string kValueMagic("ZCLD\x02", 5);
const std::string kJournalMagic("ZCJR\x02", 5);
const std::string kSaltMagic("ZCSL\x01", 5);
constexpr const char* kValueExtension = ".value";
constexpr const char* kSaltFile = "store.salt";
// The values of a purchase, written here first so that a cut-short write of their files is finished later.
constexpr const char* kJournalFile = "purchase.journal";

struct CurrentServices {
  std::unique_ptr<GameServices> services;
};

// Two lower-case digits per byte: "Az" becomes "417a". FromHex is the inverse and has to accept
// exactly what this writes.
std::string ToHex(const std::string& text) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// An odd length, an upper-case digit or another character gives nothing, so foreign files in the
// folder are not taken for keys. For "4a" the value is 4 * 16 + 10 = 74, the letter J.
std::optional<std::string> FromHex(const std::string& hex) {
  if (hex.size() % 2 != 0) return std::nullopt;
  std::string out;
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    int value = 0;
    for (std::size_t k = i; k < i + 2; ++k) {
      const char c = hex[k];
      const int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
      if (d < 0) return std::nullopt;
      value = value * 16 + d;
    }
    out += static_cast<char>(value);
  }
  return out;
}

Bytes Concat(const std::string& text, const Bytes& bytes) {
  Bytes out(text.begin(), text.end());
  out.insert(out.end(), bytes.begin(), bytes.end());
  return out;
}

// The earlier form does not store its magic in the file; it is bound in here, so opening such a
// file needs both this magic and the key's name.
Bytes LegacyAssociatedData(const std::string& key) { return Concat(kLegacyValueMagic, Bytes(key.begin(), key.end())); }

bool StartsWith(const Bytes& bytes, const std::string& magic) {
  return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

/// The key named by a file of the folder: "<hex>.value" and its copy "<hex>.value.previous".
std::optional<std::string> KeyOfFile(const std::filesystem::path& file) {
  // The size checks below are strict, so a file called just ".value" names no key.
  std::string name = file.filename().string();
  const std::string copySuffix = durable::BackupOf(kValueExtension).string();
  if (name.size() > copySuffix.size() && name.ends_with(copySuffix)) {
    name.resize(name.size() - copySuffix.size());
  } else if (name.size() > std::strlen(kValueExtension) && name.ends_with(kValueExtension)) {
    name.resize(name.size() - std::strlen(kValueExtension));
  } else {
    return std::nullopt;
  }
  return FromHex(name);
}

void Post(std::function<void()> action) {
  // With no application there is no main thread queue, and the action is dropped, not run in
  // place.
  if (engine::Application::Exists()) engine::Application::Current().mainThread().Post(std::move(action));
}

}  // namespace

const char* ToString(SignInStatus status) {
  switch (status) {
    case SignInStatus::SignedOut:
      return "SignedOut";
    case SignInStatus::SigningIn:
      return "SigningIn";
    case SignInStatus::SignedIn:
      return "SignedIn";
    case SignInStatus::Failed:
      return "Failed";
  }
  return "Unknown";
}

GameServices& GameServices::Current() {
  auto& slot = engine::Globals::Get<CurrentServices>();
  // The configuration is read on the first call only; later changes to these settings do not reach
  // the services already made.
  if (!slot.services) {
    const engine::Application& app = engine::Application::Current();
    const engine::Config& config = app.config();
    std::filesystem::path folder = config.GetString("cloudDir");
    if (folder.empty()) folder = app.dataDir() / "cloud";
    slot.services = std::make_unique<DesktopGameServices>(
        DesktopGameServices::ParseMode(config.GetString("gameServices")), folder, config.GetString("cloudPassword"));
  }
  return *slot.services;
}

// --- the cloud store ---

DesktopCloudStore::DesktopCloudStore(std::filesystem::path folder, std::string password, bool synchronizationFails)
    : _folder(std::move(folder)), _password(std::move(password)), _synchronizationFails(synchronizationFails) {}

std::filesystem::path DesktopCloudStore::FileOf(const std::string& key) const {
  return _folder / (ToHex(key) + kValueExtension);
}

// Each salt is derived once and then served from the map. The returned reference stays valid when
// further salts are added, because std::map does not move its elements.
const sealed::Key& DesktopCloudStore::KeyFor(const Bytes& salt) {
  auto it = _keys.find(salt);
  if (it == _keys.end()) it = _keys.emplace(salt, sealed::DeriveKey(_password, salt)).first;
  return it->second;
}

// Picks the salt once and then keeps it in `_salt`. Both the salt file and its copy are read,
// since either may be missing or damaged; a new random salt is made when neither yields one.
const Bytes& DesktopCloudStore::StoreSalt() {
  if (!_salt.empty()) return _salt;
  const std::filesystem::path saltPath = _folder / kSaltFile;
  std::vector<Bytes> found;
  for (const std::filesystem::path& candidate : {saltPath, durable::BackupOf(saltPath)}) {
    std::string problem;
    const auto read = durable::ReadFile(candidate, problem);
    // A salt whose magic was damaged is still tried: values of earlier versions open with this salt only.
    if (read && read->size() == kSaltMagic.size() + sealed::kSaltSize) {
      found.emplace_back(read->begin() + static_cast<std::ptrdiff_t>(kSaltMagic.size()), read->end());
    } else if (read || !problem.empty()) {
      durable::ReportUnusable(candidate, read ? "is damaged" : problem, durable::KeepAside(candidate));
    }
  }
  // Of two different salts, the one that opens a value of an earlier version wins.
  if (found.size() == 2 && found[0] != found[1] && !OpensALegacyValue(found[0]) && OpensALegacyValue(found[1])) {
    found.erase(found.begin());
  }
  // Anything but two equal copies causes the file to be written again. If that write fails, the
  // salt in memory still serves, as each new value file carries it in its header.
  const bool whole = found.size() == 2 && found[0] == found[1];
  _salt = found.empty() ? sealed::RandomBytes(sealed::kSaltSize) : found.front();
  if (!whole) {
    std::string error;
    if (!durable::WriteFile(saltPath, Concat(kSaltMagic, _salt), true, error)) {
      engine::Log::Error("The cloud store cannot be prepared: {}", error);
    }
  }
  return _salt;
}

// Looks through the value files and their copies for one without today's magic that opens under
// this salt. Files in today's form prove nothing here, since they carry their own salt. A folder
// that cannot be listed gives false.
bool DesktopCloudStore::OpensALegacyValue(const Bytes& salt) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(_folder, ec)) {
    const auto key = KeyOfFile(entry.path());
    const auto bytes = key ? durable::ReadFile(entry.path()) : std::nullopt;
    if (!bytes || StartsWith(*bytes, kValueMagic)) continue;
    if (sealed::Open(KeyFor(salt), *bytes, LegacyAssociatedData(*key))) return true;
  }
  return false;
}

Bytes DesktopCloudStore::Seal(const std::string& magic, const std::string& name,
                              const std::map<std::string, SaveValue>& values) {
  // StoreSalt comes first because it fills `_salt`, which the next line uses. The file is magic,
  // salt, sealed box; the name and the whole header are bound to the box, so Unseal must put the
  // same parts together in the same order.
  Bytes file = Concat(magic, StoreSalt());
  const Bytes box = sealed::Seal(KeyFor(_salt), EncodeValues(values), Concat(name, file));
  file.insert(file.end(), box.begin(), box.end());
  return file;
}

std::optional<std::map<std::string, SaveValue>> DesktopCloudStore::Unseal(const std::string& magic,
                                                                          const std::string& name, const Bytes& file) {
  // The key comes from the salt in the file, not from this store's own salt, so a file written by
  // another device opens as long as the password is the same. The length check has to precede the
  // slices below.
  const std::size_t headerSize = magic.size() + sealed::kSaltSize;
  if (file.size() < headerSize || !StartsWith(file, magic)) return std::nullopt;
  const Bytes header(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(headerSize));
  const Bytes salt(header.begin() + static_cast<std::ptrdiff_t>(magic.size()), header.end());
  auto plain = sealed::Open(KeyFor(salt), Bytes(file.begin() + static_cast<std::ptrdiff_t>(headerSize), file.end()),
                            Concat(name, header));
  if (!plain) return std::nullopt;
  return DecodeValues(*plain);
}

std::optional<SaveValue> DesktopCloudStore::ReadKeyFile(const std::string& key, bool& legacy) {
  const std::filesystem::path path = FileOf(key);
  // The first candidate that opens and holds the key wins. One that fails is reported and kept
  // aside before the copy is tried, and `legacy` describes the last candidate that could be read.
  for (const std::filesystem::path& candidate : {path, durable::BackupOf(path)}) {
    std::string problem;
    const auto bytes = durable::ReadFile(candidate, problem);
    if (!bytes && problem.empty()) continue;  // not there
    if (bytes) {
      std::optional<std::map<std::string, SaveValue>> values;
      legacy = !StartsWith(*bytes, kValueMagic);
      if (!legacy) {
        values = Unseal(kValueMagic, key, *bytes);
      } else if (auto plain = sealed::Open(KeyFor(StoreSalt()), *bytes, LegacyAssociatedData(key))) {
        values = DecodeValues(*plain);
      }
      if (values) {
        // The opened map must contain the very key asked for; without it the file counts as
        // damaged.
        if (auto it = values->find(key); it != values->end()) return it->second;
      }
      problem = "is damaged or was changed outside the game";
    }
    durable::ReportUnusable(candidate, std::string("(cloud value ").append(key).append(") ").append(problem),
                            durable::KeepAside(candidate));
  }
  return std::nullopt;
}

// A missing folder is created. An existing one needs read permission for listing, write permission
// for adding files and execute permission for reaching the files inside.
bool DesktopCloudStore::FolderIsUsable() {
  std::error_code ec;
  const auto status = std::filesystem::status(_folder, ec);
  std::string problem;
  if (status.type() == std::filesystem::file_type::not_found) {
    if (!std::filesystem::create_directories(_folder, ec)) problem = "cannot be made (" + ec.message() + ")";
  } else if (status.type() != std::filesystem::file_type::directory) {
    problem = "is not a folder";
  } else if (::access(_folder.c_str(), R_OK | W_OK | X_OK) != 0) {
    problem = "cannot be read or written";
  }
  if (problem.empty()) return true;
  engine::Log::Error(
      "The cloud folder {} {}: put a folder of the cloud store there, or name another one with "
      "--set cloudDir=DIR",
      _folder.string(), problem);
  return false;
}

void DesktopCloudStore::Synchronize() {
  if (_synchronizationFails || !FolderIsUsable()) {
    // Failure is posted in the same way as success, so listeners get either result from the main
    // thread queue.
    Post([this] { synchronizationCompleted.Raise(false); });
    return;
  }
  // Keys are collected before any file is read, because ReadKeyFile may move damaged files aside
  // and so change the folder during the listing. The set also merges a value file and its copy
  // into one key.
  std::set<std::string> keys;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(_folder, ec)) {
    if (auto key = KeyOfFile(entry.path())) keys.insert(std::move(*key));
  }
  std::vector<std::string> legacyKeys;
  for (const std::string& key : keys) {
    bool legacy = false;
    // A key that cannot be read leaves its entry in the map as it was.
    if (auto value = ReadKeyFile(key, legacy)) {
      _values[key] = std::move(*value);
      if (legacy) legacyKeys.push_back(key);
    }
  }
  // This runs after the values are loaded, as it compares the journal with them, and before the
  // rewrite below, so that the rewrite uses the purchase's values and not the older ones.
  FinishJournal();
  // Values of earlier versions are written again in today's form, each in two copies that carry their salt.
  for (const std::string& key : legacyKeys) WriteKeyFile(key, _values[key]);
  Post([this] { synchronizationCompleted.Raise(true); });
}

void DesktopCloudStore::FinishJournal() {
  const std::filesystem::path journal = _folder / kJournalFile;
  std::string problem;
  const auto bytes = durable::ReadFile(journal, problem);
  // No file and no problem is the usual case: no purchase was cut short.
  if (!bytes && problem.empty()) return;
  if (bytes) {
    if (auto values = Unseal(kJournalMagic, kJournalFile, *bytes)) {
      // A purchase whose files were not all written: it is finished now.
      for (auto& [key, value] : *values) {
        // A value the map already holds needs no second write; the others replace what was loaded,
        // in memory and on disk.
        if (auto it = _values.find(key); it != _values.end() && it->second == value) continue;
        _values[key] = value;
        WriteKeyFile(key, value);
      }
      durable::Remove(journal);
      return;
    }
    problem = "is damaged or was changed outside the game";
  }
  durable::ReportUnusable(journal, problem, durable::KeepAside(journal));
}

// Seals a map of one entry with the key as the bound name, the form ReadKeyFile expects. On
// failure it logs and returns false, and the value in memory stays changed.
bool DesktopCloudStore::WriteKeyFile(const std::string& key, const SaveValue& value) {
  std::string error;
  if (!durable::WriteFile(FileOf(key), Seal(kValueMagic, key, {{key, value}}), true, error)) {
    engine::Log::Error("Saving to the cloud store failed, the previous value is kept: {}", error);
    return false;
  }
  return true;
}

void DesktopCloudStore::Write(const std::string& key, SaveValue value) {
  // The map changes even while writes are held, so a getter sees the new value at once.
  _values[key] = value;
  if (_heldWrites > 0) {
    // A second write to the same key replaces the first, so only the last value of a hold reaches
    // the disk.
    _held[key] = std::move(value);
    return;
  }
  WriteKeyFile(key, value);
}

void DesktopCloudStore::HoldWrites() { ++_heldWrites; }

void DesktopCloudStore::ReleaseWrites() {
  // Holds nest: after two HoldWrites the first release takes the count from 2 to 1 and writes
  // nothing, the second takes it to 0 and writes. A release without a hold is ignored.
  if (_heldWrites == 0 || --_heldWrites > 0 || _held.empty()) return;
  std::map<std::string, SaveValue> values = std::move(_held);
  _held.clear();
  // A single value needs no journal, as there is no second file it could get out of step with.
  if (values.size() == 1) {
    WriteKeyFile(values.begin()->first, values.begin()->second);
    return;
  }
  // The journal lands whole or not at all; once it is there, the next synchronisation finishes what this misses.
  const std::filesystem::path journal = _folder / kJournalFile;
  std::string error;
  // If the journal cannot be written, the values still go to their own files below, but without
  // its protection against a cut-short write.
  if (!durable::WriteFile(journal, Seal(kJournalMagic, kJournalFile, values), false, error)) {
    engine::Log::Error("Saving to the cloud store failed: {}", error);
  }
  bool written = true;
  // WriteKeyFile stands on the left of && so that it runs for every value even after one has
  // failed.
  for (const auto& [key, value] : values) written = WriteKeyFile(key, value) && written;
  // After a failed write the journal stays, and FinishJournal takes it up at the next
  // synchronisation.
  if (written) durable::Remove(journal);
}

// A key without a value reads as 0 here and in GetLong, and as false in GetBool, so a caller
// cannot tell it from a stored 0 or false. GetString and GetBytes return an empty optional
// instead.
std::int32_t DesktopCloudStore::GetInt(const std::string& key) {
  return ValueAs<std::int32_t>(_values, key).value_or(0);
}
void DesktopCloudStore::SetInt(const std::string& key, std::int32_t value) { Write(key, value); }
std::int64_t DesktopCloudStore::GetLong(const std::string& key) {
  return ValueAs<std::int64_t>(_values, key).value_or(0);
}
void DesktopCloudStore::SetLong(const std::string& key, std::int64_t value) { Write(key, value); }
std::optional<std::string> DesktopCloudStore::GetString(const std::string& key) {
  return ValueAs<std::string>(_values, key);
}
void DesktopCloudStore::SetString(const std::string& key, const std::string& value) { Write(key, value); }
bool DesktopCloudStore::GetBool(const std::string& key) { return ValueAs<bool>(_values, key).value_or(false); }
void DesktopCloudStore::SetBool(const std::string& key, bool value) { Write(key, value); }
std::optional<Bytes> DesktopCloudStore::GetBytes(const std::string& key) { return ValueAs<Bytes>(_values, key); }
void DesktopCloudStore::SetBytes(const std::string& key, const Bytes& value) { Write(key, value); }

// --- sign-in ---

DesktopGameServices::Mode DesktopGameServices::ParseMode(const std::string& text) {
  if (text == "unavailable") return Mode::Unavailable;
  if (text == "sign-in-fails") return Mode::SignInFails;
  if (text == "sync-fails") return Mode::SyncFails;
  // Any other text, the empty one included, means Ok, so a misspelt mode behaves like normal
  // service.
  return Mode::Ok;
}

DesktopGameServices::DesktopGameServices(Mode mode, std::filesystem::path cloudFolder, std::string cloudPassword)
    : _mode(mode), _cloud(std::move(cloudFolder), std::move(cloudPassword), mode == Mode::SyncFails) {}

// `_signedIn` changes inside the posted action, just before the event, so IsSignedIn turns true
// together with the news and not when SignIn returns. The action captures `this`, so the services
// must outlive what is still queued.
void DesktopGameServices::Report(SignInStatus status, std::optional<std::string> error) {
  Post([this, status, error = std::move(error)] {
    if (status == SignInStatus::SignedIn) _signedIn = true;
    signInStatusChanged.Raise(status, error);
  });
}

// In the modes that get past the first check, SigningIn is queued before the outcome, so listeners
// can show progress first. Unavailable reports Failed alone.
void DesktopGameServices::SignIn() {
  if (_mode == Mode::Unavailable) {
    Report(SignInStatus::Failed, "game services are not available");
    return;
  }
  Report(SignInStatus::SigningIn, std::nullopt);
  if (_mode == Mode::SignInFails) {
    Report(SignInStatus::Failed, "the account could not be signed in");
  } else {
    Report(SignInStatus::SignedIn, std::nullopt);
  }
}

}  // namespace platform
