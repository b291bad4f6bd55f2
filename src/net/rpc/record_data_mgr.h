#pragma once

#include "net/rpc/rpc_data.h"

/// A debugging aid for host code: writes requests and responses, one to a line, to "RecordDatas/RecordData_<time>.txt"
/// in the writable folder. It records only between `Init` and `Close`, and only what it is given.
class RecordDataMgr {
 public:
  static void Init();
  static void RecordSendData(const Zarn::RPCData& data);
  static void RecordRecvData(const Zarn::RPCData& data);
  static void Close();
};
