/*
 * Wraps the AES and DES byte ciphers in text forms. Encrypting runs the cipher and then Base64,
 * decrypting undoes these in reverse order, and both classes share the two helpers by passing in
 * their own byte function.
 */
#include "net/ciphers.h"

#include <algorithm>

#include "platform/base/base64.h"
#include "platform/base/cipher.h"
#include "platform/base/failure.h"

namespace {

using ByteForm = Bytes (*)(const Bytes&, std::string_view key);

OptionalText EncryptWith(ByteForm encrypt, const OptionalText& text, std::string_view key) {
  if (!text || text->empty()) return text;
  return Base64::Encode(encrypt(ToBytes(*text), key));
}

OptionalText DecryptWith(ByteForm decrypt, const OptionalText& base64, std::string_view key) {
  if (!base64 || base64->empty()) return base64;
  return std::string(AsText(decrypt(Base64::Decode(*base64), key)));
}

ByteView DesKey(std::string_view text) {
  // Characters after the eighth are ignored: "12345678abc" gives the same key as "12345678", while
  // "1234567" fails.
  const ByteView key = AsBytes(text.substr(0, 8));
  // The size is tested first because ranges::max must not be given an empty range.
  if (key.size() < 8 || std::ranges::max(key) > 127) Fail("a DES key must start with 8 ASCII characters");
  return key;
}

}  // namespace

OptionalText AESEncrypt::EncryptText(const OptionalText& text, std::string_view key) {
  return EncryptWith(Encrypt, text, key);
}

OptionalText AESEncrypt::DecryptText(const OptionalText& base64, std::string_view key) {
  return DecryptWith(Decrypt, base64, key);
}

Bytes AESEncrypt::Encrypt(const Bytes& plain, std::string_view key) { return Cipher::EncryptAes(plain, AsBytes(key)); }
Bytes AESEncrypt::Decrypt(const Bytes& secret, std::string_view key) {
  return Cipher::DecryptAes(secret, AsBytes(key));
}

OptionalText DESEncrypt::EncryptText(const OptionalText& text, std::string_view key) {
  return EncryptWith(Encrypt, text, key);
}

OptionalText DESEncrypt::DecryptText(const OptionalText& base64, std::string_view key) {
  // This catches bad Base64; Decrypt deals with its own failures.
  try {
    return DecryptWith(Decrypt, base64, key);
  } catch (const Failure&) {
    return base64;
  }
}

// DesKey is not guarded here, so a bad key reaches the caller as a failure.
Bytes DESEncrypt::Encrypt(const Bytes& plain, std::string_view key) { return Cipher::EncryptDes(plain, DesKey(key)); }

Bytes DESEncrypt::Decrypt(const Bytes& secret, std::string_view key) {
  // DesKey is called inside the try, so a bad key also returns the input unchanged.
  try {
    return Cipher::DecryptDes(secret, DesKey(key));
  } catch (const Failure&) {
    return secret;
  }
}
