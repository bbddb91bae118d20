#include "platform/storage/desktop_game_services.h"

#include <unistd.h>

#include <algorithm>

#include "engine/core/globals.h"
#include "engine/core/log.h"
#include "engine/scene/application.h"
#include "platform/storage/durable_file.h"

namespace platform {
namespace {

const std::string kValueMagic("ZCLD\x01", 5);
const std::string kSaltMagic("ZCSL\x01", 5);
constexpr const char* kValueExtension = ".value";
constexpr const char* kSaltFile = "store.salt";

struct CurrentServices {
  std::unique_ptr<GameServices> services;
};

std::string ToHex(const std::string& text) {
  static const char* digits = "0123456789abcdef";
  std::string out;
  for (unsigned char c : text) {
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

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

/// The header of a key's file, bound to the key's name: a file copied under another key's name does not open.
Bytes AssociatedData(const std::string& key) {
  Bytes data(kValueMagic.begin(), kValueMagic.end());
  data.insert(data.end(), key.begin(), key.end());
  return data;
}

void Post(std::function<void()> action) {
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

const sealed::Key& DesktopCloudStore::StoreKey() {
  if (_keyReady) return _key;
  std::error_code ec;
  std::filesystem::create_directories(_folder, ec);
  const std::filesystem::path saltPath = _folder / kSaltFile;
  auto read = durable::ReadFile(saltPath);
  if (!read || read->size() != kSaltMagic.size() + sealed::kSaltSize ||
      !std::equal(kSaltMagic.begin(), kSaltMagic.end(), read->begin())) {
    // The first device to use the folder makes the salt; link() lets only one of several racing devices win.
    Bytes content(kSaltMagic.begin(), kSaltMagic.end());
    const Bytes salt = sealed::RandomBytes(sealed::kSaltSize);
    content.insert(content.end(), salt.begin(), salt.end());
    const std::filesystem::path mine = _folder / (std::string(kSaltFile) + "." + std::to_string(::getpid()));
    std::string error;
    if (durable::WriteFile(mine, content, false, error)) {
      if (::link(mine.c_str(), saltPath.c_str()) != 0 && read) {
        // A damaged salt file: nothing in the folder opens without it anyway.
        durable::KeepAside(saltPath);
        ::link(mine.c_str(), saltPath.c_str());
      }
      ::unlink(mine.c_str());
    } else {
      engine::Log::Error("The cloud store cannot be prepared: {}", error);
    }
    read = durable::ReadFile(saltPath);
    if (!read || read->size() != content.size()) read = content;
  }
  _key =
      sealed::DeriveKey(_password, Bytes(read->begin() + static_cast<std::ptrdiff_t>(kSaltMagic.size()), read->end()));
  _keyReady = true;
  return _key;
}

std::optional<SaveValue> DesktopCloudStore::ReadKeyFile(const std::string& key) {
  const std::filesystem::path path = FileOf(key);
  for (const std::filesystem::path& candidate : {path, durable::BackupOf(path)}) {
    const auto bytes = durable::ReadFile(candidate);
    if (!bytes) continue;
    if (auto plain = sealed::Open(StoreKey(), *bytes, AssociatedData(key))) {
      if (auto values = DecodeValues(*plain)) {
        if (auto it = values->find(key); it != values->end()) return it->second;
      }
    }
    const std::filesystem::path aside = durable::KeepAside(candidate);
    engine::Log::Error("Cloud value {} is damaged or was changed; kept aside as {}", key, aside.string());
  }
  return std::nullopt;
}

void DesktopCloudStore::Synchronize() {
  if (_synchronizationFails) {
    Post([this] { synchronizationCompleted.Raise(false); });
    return;
  }
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(_folder, ec)) {
    if (entry.path().extension() != kValueExtension) continue;
    const auto key = FromHex(entry.path().stem().string());
    if (!key) continue;
    if (auto value = ReadKeyFile(*key)) _values[*key] = std::move(*value);
  }
  Post([this] { synchronizationCompleted.Raise(true); });
}

void DesktopCloudStore::Write(const std::string& key, SaveValue value) {
  _values[key] = value;
  const Bytes plain = EncodeValues({{key, std::move(value)}});
  std::string error;
  if (!durable::WriteFile(FileOf(key), sealed::Seal(StoreKey(), plain, AssociatedData(key)), true, error)) {
    engine::Log::Error("Saving to the cloud store failed, the previous value is kept: {}", error);
  }
}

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
  return Mode::Ok;
}

DesktopGameServices::DesktopGameServices(Mode mode, std::filesystem::path cloudFolder, std::string cloudPassword)
    : _mode(mode), _cloud(std::move(cloudFolder), std::move(cloudPassword), mode == Mode::SyncFails) {}

void DesktopGameServices::Report(SignInStatus status, std::optional<std::string> error) {
  Post([this, status, error = std::move(error)] {
    if (status == SignInStatus::SignedIn) _signedIn = true;
    signInStatusChanged.Raise(status, error);
  });
}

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
