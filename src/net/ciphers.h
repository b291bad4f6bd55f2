#pragma once

#include "platform/base/bytes.h"
#include "platform/base/ref.h"
#include "platform/base/text.h"

// Both ciphers run in ECB mode with PKCS7 padding. Their text forms carry the secret as Base64, and hand an absent or
// empty text back as it is.

/// The key text has 16, 24 or 32 bytes. Another length, bad Base64 and bad padding are failures.
class AESEncrypt : public Object {
  OBJECT(Object, "AESEncrypt");

  static OptionalText EncryptText(const OptionalText& text, std::string_view key);
  static OptionalText DecryptText(const OptionalText& base64, std::string_view key);
  static Bytes Encrypt(const Bytes& plain, std::string_view key);
  static Bytes Decrypt(const Bytes& secret, std::string_view key);
};

/// The key is the first 8 characters of the key text, which must be ASCII. Encrypting with any other is a failure.
/// Decrypting never fails, because stored data may have been left plain: what cannot be decrypted comes back as it is.
class DESEncrypt : public Object {
  OBJECT(Object, "DESEncrypt");

  static OptionalText EncryptText(const OptionalText& text, std::string_view key);
  static OptionalText DecryptText(const OptionalText& base64, std::string_view key);
  static Bytes Encrypt(const Bytes& plain, std::string_view key);
  static Bytes Decrypt(const Bytes& secret, std::string_view key);
};
