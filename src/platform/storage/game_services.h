#pragma once
/// The platform's game services and their cloud key-value store: sign-in with its status notifications, a
/// synchronisation asked for once per run, and typed values under string keys. Notifications arrive on the main
/// thread, in a later frame than the request.
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "platform/storage/save_value.h"

namespace platform {

enum class SignInStatus { SignedOut, SigningIn, SignedIn, Failed };
const char* ToString(SignInStatus status);

class CloudStore {
 public:
  virtual ~CloudStore() = default;
  /// Fetches what other devices stored; `synchronizationCompleted` follows with the outcome.
  virtual void Synchronize() = 0;
  engine::Event<bool> synchronizationCompleted;

  // A key the store does not hold reads as 0, false or empty.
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
  /// Changes made between the two calls are stored together when the last hold ends: all of them, or, when the
  /// process dies first, none. Holds nest.
  virtual void HoldWrites() = 0;
  virtual void ReleaseWrites() = 0;
};

class GameServices {
 public:
  virtual ~GameServices() = default;
  /// The services of this run, made on first use from the configuration.
  static GameServices& Current();

  virtual bool IsAvailable() const = 0;
  virtual bool IsSignedIn() const = 0;
  virtual void SignIn() = 0;
  /// Every change of the sign-in status, with an error text when the change carries one.
  engine::Event<SignInStatus, std::optional<std::string>> signInStatusChanged;

  virtual CloudStore& Cloud() = 0;
};

}  // namespace platform
