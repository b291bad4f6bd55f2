#pragma once

#include "platform/packages/server_client/wire_value.h"

namespace Wire {

/// The binary form of an object; a failure when that is beyond the protocol's limits.
Bytes ToBinary(const WireObject& object);

/// Reads a binary form into `object` and gives that back. Anything malformed, cut short, left over or beyond the
/// limits is a failure, and no count is believed before the bytes for it are known to be there.
Ref<WireObject> FromBinary(ByteView bytes, Ref<WireObject> object = New<WireObject>());

}  // namespace Wire
