/*
 * Packs parameters into a wrapper object with a binary payload and flags for the steps applied,
 * and unpacks compressed responses. Parameters that need no step are returned as the same object,
 * not as a copy.
 */
#include "net/rpc/rpc_wrapper.h"

#include "platform/base/cipher.h"
#include "platform/base/compression.h"
#include "platform/base/failure.h"
#include "platform/packages/server_client/binary_form.h"

namespace Zarn::RPCWrapper {

using Wire::WireObject;

Ref<WireObject> Pack(const Ref<WireObject>& parameters, std::string_view aesKey) {
  const bool compress = parameters->Get<bool>("lz4");
  const bool encrypt = parameters->Get<bool>("aes") || !aesKey.empty();
  if (!compress && !encrypt) return parameters;

  Bytes payload = Wire::ToBinary(*parameters);
  // The order matters to the receiver: with both steps it has to decompress first and decrypt
  // afterwards.
  if (encrypt) payload = Cipher::EncryptAes(payload, AsBytes(aesKey));
  if (compress) payload = Compression::CompressLz4(payload);

  const auto wrapper = New<WireObject>();
  if (compress) wrapper->Put("lz4", true);
  if (encrypt) wrapper->Put("aes", true);
  // The payload has this key even when it is only encrypted: with just a key set, the wrapper
  // holds "aes" and "compress".
  wrapper->Put("compress", std::move(payload));
  return wrapper;
}

Ref<WireObject> Unpack(const Ref<WireObject>& parameters) {
  if (!parameters || !parameters->Get<bool>("lz4")) return parameters;
  const Bytes* block = parameters->Find<Bytes>("compress");
  if (!block) Fail("it has no byte array \"compress\"");
  return Wire::FromBinary(Compression::DecompressLz4(*block, Wire::kMaxSize));
}

}  // namespace Zarn::RPCWrapper
