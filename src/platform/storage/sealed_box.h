#pragma once
/// Authenticated encryption of save data: AES-256-GCM under a key derived from a password. A box that was changed
/// in any bit, or opened with another password, does not open.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/assets/binary_record.h"

namespace platform::sealed {

using Bytes = engine::Bytes;
using Key = std::array<std::uint8_t, 32>;

constexpr std::size_t kSaltSize = 16;
constexpr std::size_t kNonceSize = 12;
constexpr std::size_t kTagSize = 16;
/// Rounds of PBKDF2-HMAC-SHA256: slow enough to hinder guessing, quick enough to open a file in a few milliseconds.
constexpr int kKeyDerivationRounds = 20'000;

Bytes RandomBytes(std::size_t count);
Key DeriveKey(const std::string& password, const Bytes& salt);

/// nonce | ciphertext | tag. `associated` is authenticated but not encrypted (a header, a key name).
Bytes Seal(const Key& key, const Bytes& plain, const Bytes& associated);
/// None when the box is damaged, tampered with, or sealed under another key.
std::optional<Bytes> Open(const Key& key, const Bytes& box, const Bytes& associated);

/// SHA-256 digest, for files kept in the clear.
Bytes Digest(const Bytes& data);

}  // namespace platform::sealed
