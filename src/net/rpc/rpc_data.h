#pragma once

#include "platform/base/text.h"
#include "platform/packages/server_client/wire_value.h"

namespace Zarn {

/// One request to the game server or one response. Scripts fill and read it with `FromTable` and `ToTable`.
class RPCData : public Object {
  OBJECT(Object, "Zarn.RPCData");

  /// Logs the dump of `m_recvData`, a long one in pieces. The result is always empty.
  std::string DumpRecvData() const;

  std::size_t HeldBytes() const override;
  bool EndsQuietly() const override { return true; }

  OptionalText m_cmd;
  /// The request's parameters; once they have been sent encrypted or compressed, their wrapper.
  Ref<Wire::WireObject> m_sendData;
  /// The response's parameters, unpacked.
  Ref<Wire::WireObject> m_recvData;
  /// Set for a login that failed.
  int m_errorCode = 0;
  OptionalText m_errorMessage;
};

}  // namespace Zarn
