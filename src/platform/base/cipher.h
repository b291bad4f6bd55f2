#pragma once

#include "platform/base/bytes.h"

/// Block ciphers in ECB mode with PKCS7 padding. A key of the wrong length and bad padding are failures.
namespace Cipher {

/// The key has 16, 24 or 32 bytes.
Bytes EncryptAes(ByteView plain, ByteView key);
Bytes DecryptAes(ByteView secret, ByteView key);

/// The key has 8 bytes.
Bytes EncryptDes(ByteView plain, ByteView key);
Bytes DecryptDes(ByteView secret, ByteView key);

}  // namespace Cipher
