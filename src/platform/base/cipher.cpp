#include "platform/base/cipher.h"

#include <openssl/err.h>
#include <openssl/evp.h>

#include <limits>
#include <memory>

#include "platform/base/failure.h"

namespace Cipher {
namespace {

enum class Direction { Decrypt, Encrypt };

Bytes Run(const EVP_CIPHER* cipher, Direction direction, ByteView input, ByteView key) {
  if (input.size() > std::numeric_limits<int>::max() - EVP_MAX_BLOCK_LENGTH) Fail("the data is too long for a cipher");
  const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> context(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
  Bytes output(input.size() + EVP_MAX_BLOCK_LENGTH);
  int body = 0;
  int last = 0;
  const bool encrypt = direction == Direction::Encrypt;
  if (!context || !EVP_CipherInit_ex(context.get(), cipher, nullptr, key.data(), nullptr, encrypt) ||
      !EVP_CipherUpdate(context.get(), output.data(), &body, input.data(), static_cast<int>(input.size())) ||
      !EVP_CipherFinal_ex(context.get(), output.data() + body, &last)) {
    ERR_clear_error();
    Fail("{}", encrypt ? "the cipher is not available" : "cannot decrypt: the key is wrong or the data is damaged");
  }
  output.resize(body + last);
  return output;
}

Bytes RunAes(Direction direction, ByteView input, ByteView key) {
  switch (key.size()) {
    case 16: return Run(EVP_aes_128_ecb(), direction, input, key);
    case 24: return Run(EVP_aes_192_ecb(), direction, input, key);
    case 32: return Run(EVP_aes_256_ecb(), direction, input, key);
    default: Fail("an AES key has 16, 24 or 32 bytes, not {}", key.size());
  }
}

// OpenSSL keeps single DES in a provider that is not loaded; triple DES with the same key three times equals it.
Bytes RunDes(Direction direction, ByteView input, ByteView key) {
  if (key.size() != 8) Fail("a DES key has 8 bytes, not {}", key.size());
  Bytes tripled;
  for (int i = 0; i < 3; ++i) tripled.insert(tripled.end(), key.begin(), key.end());
  return Run(EVP_des_ede3_ecb(), direction, input, tripled);
}

}  // namespace

Bytes EncryptAes(ByteView plain, ByteView key) { return RunAes(Direction::Encrypt, plain, key); }
Bytes DecryptAes(ByteView secret, ByteView key) { return RunAes(Direction::Decrypt, secret, key); }
Bytes EncryptDes(ByteView plain, ByteView key) { return RunDes(Direction::Encrypt, plain, key); }
Bytes DecryptDes(ByteView secret, ByteView key) { return RunDes(Direction::Decrypt, secret, key); }

}  // namespace Cipher
