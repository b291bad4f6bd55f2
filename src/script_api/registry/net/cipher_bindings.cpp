#include "net/base64_encrypt.h"
#include "net/ciphers.h"
#include "script_api/registry/wraps.h"

namespace {

// A script string takes the text form, which comes first; a byte array takes the byte form.
template <class Cipher>
void BindCipher(State& state) {
  state.Class<Cipher>()
      .template Function<&Cipher::EncryptText, &Cipher::Encrypt>("Encrypt")
      .template Function<&Cipher::DecryptText, &Cipher::Decrypt>("Decrypt")
      .template Constructor<>();
}

}  // namespace

void AESEncryptWrap::Register(State& state) { BindCipher<AESEncrypt>(state); }
void DESEncryptWrap::Register(State& state) { BindCipher<DESEncrypt>(state); }

void Base64EncryptWrap::Register(State& state) {
  state.Class<Base64Encrypt>()
      .Function<&Base64Encrypt::EncodeBase64>("EncodeBase64")
      .Function<&Base64Encrypt::DecodeBase64>("DecodeBase64")
      .Constructor<>();
}
