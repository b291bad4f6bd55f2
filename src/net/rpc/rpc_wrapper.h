#pragma once

#include "platform/packages/server_client/wire_value.h"

/// The object that stands in for a message's parameters when they travel encrypted or compressed.
namespace Zarn::RPCWrapper {

/// The wrapper of `parameters`, or they themselves when nothing asks for one. They are compressed when they hold "lz4"
/// true, and encrypted when they hold "aes" true or there is a key.
Ref<Wire::WireObject> Pack(const Ref<Wire::WireObject>& parameters, std::string_view aesKey);

/// What a response's parameters stand for. Only "lz4" true makes them a wrapper: responses are never decrypted.
Ref<Wire::WireObject> Unpack(const Ref<Wire::WireObject>& parameters);

}  // namespace Zarn::RPCWrapper
