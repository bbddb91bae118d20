/*
 * Wraps OpenSSL's calls for random bytes, key derivation, encryption and digests. Seal builds
 * nonce, ciphertext and tag in one buffer and Open takes them apart, so the two must use the same
 * sizes and associated data. A failed OpenSSL call throws, except in Open, where it gives an empty
 * result.
 */
#include "platform/storage/sealed_box.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <memory>
#include <stdexcept>

namespace platform::sealed {
namespace {

// Frees the context on every way out, including a throw.
struct CipherDeleter {
  void operator()(EVP_CIPHER_CTX* c) const { EVP_CIPHER_CTX_free(c); }
};
using Cipher = std::unique_ptr<EVP_CIPHER_CTX, CipherDeleter>;

// OpenSSL takes these lengths as int, so sizes must stay within INT_MAX.
int Size(std::size_t n) { return static_cast<int>(n); }

}  // namespace

Bytes RandomBytes(std::size_t count) {
  Bytes out(count);
  // Throwing keeps a buffer that was not filled from being used as a salt or nonce.
  if (count > 0 && RAND_bytes(out.data(), Size(count)) != 1) throw std::runtime_error("no random bytes available");
  return out;
}

// The same password and salt give the same key, which is why the salt is stored in the file.
Key DeriveKey(const std::string& password, const Bytes& salt) {
  Key key{};
  if (PKCS5_PBKDF2_HMAC(password.data(), Size(password.size()), salt.data(), Size(salt.size()), kKeyDerivationRounds,
                        EVP_sha256(), Size(key.size()), key.data()) != 1) {
    throw std::runtime_error("key derivation failed");
  }
  return key;
}

Bytes Seal(const Key& key, const Bytes& plain, const Bytes& associated) {
  Bytes box = RandomBytes(kNonceSize);
  // Growing the buffer keeps the nonce in front. For 100 plain bytes the box has 12 + 100 + 16 =
  // 128.
  box.resize(kNonceSize + plain.size() + kTagSize);
  Cipher c(EVP_CIPHER_CTX_new());
  int len = 0;
  // The order matters: first the cipher, then the nonce length, then the key and nonce.
  bool ok = c && EVP_EncryptInit_ex(c.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_SET_IVLEN, Size(kNonceSize), nullptr) == 1 &&
            EVP_EncryptInit_ex(c.get(), nullptr, nullptr, key.data(), box.data()) == 1;
  // A null output pointer tells OpenSSL that the input is associated data, to be authenticated
  // only.
  ok = ok && (associated.empty() ||
              EVP_EncryptUpdate(c.get(), nullptr, &len, associated.data(), Size(associated.size())) == 1);
  int written = 0;
  ok = ok && (plain.empty() ||
              EVP_EncryptUpdate(c.get(), box.data() + kNonceSize, &written, plain.data(), Size(plain.size())) == 1);
  ok = ok && EVP_EncryptFinal_ex(c.get(), box.data() + kNonceSize + written, &len) == 1;
  // The tag exists only after the final call. GCM ciphertext is as long as its plain text, so the
  // tag's place follows from that size.
  ok = ok &&
       EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_GET_TAG, Size(kTagSize), box.data() + kNonceSize + plain.size()) == 1;
  if (!ok) throw std::runtime_error("encryption failed");
  return box;
}

std::optional<Bytes> Open(const Key& key, const Bytes& box, const Bytes& associated) {
  // Anything under 28 bytes would make the unsigned subtraction below wrap around; exactly 28 is a
  // box with empty content.
  if (box.size() < kNonceSize + kTagSize) return std::nullopt;
  const std::size_t cipherSize = box.size() - kNonceSize - kTagSize;
  Bytes plain(cipherSize);
  Bytes tag(box.end() - kTagSize, box.end());
  Cipher c(EVP_CIPHER_CTX_new());
  int len = 0;
  bool ok = c && EVP_DecryptInit_ex(c.get(), EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
            EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_SET_IVLEN, Size(kNonceSize), nullptr) == 1 &&
            EVP_DecryptInit_ex(c.get(), nullptr, nullptr, key.data(), box.data()) == 1;
  ok = ok && (associated.empty() ||
              EVP_DecryptUpdate(c.get(), nullptr, &len, associated.data(), Size(associated.size())) == 1);
  int written = 0;
  ok = ok && (cipherSize == 0 ||
              EVP_DecryptUpdate(c.get(), plain.data(), &written, box.data() + kNonceSize, Size(cipherSize)) == 1);
  // The expected tag has to be set before the final call, which is where it is compared.
  ok = ok && EVP_CIPHER_CTX_ctrl(c.get(), EVP_CTRL_GCM_SET_TAG, Size(kTagSize), tag.data()) == 1;
  ok = ok && EVP_DecryptFinal_ex(c.get(), plain.data() + written, &len) == 1;
  // The decrypted bytes are unverified until the final call succeeds, so they are dropped on
  // failure.
  if (!ok) return std::nullopt;
  return plain;
}

Bytes Digest(const Bytes& data) {
  Bytes out(32);
  unsigned int len = 0;
  if (EVP_Digest(data.data(), data.size(), out.data(), &len, EVP_sha256(), nullptr) != 1) {
    throw std::runtime_error("digest failed");
  }
  // SHA-256 sets the length to 32, the digest size that the plain file layout counts on.
  out.resize(len);
  return out;
}

}  // namespace platform::sealed
