/*
 * Adds up the memory that a record holds, and logs the received parameters in pieces.
 */
#include "net/rpc/rpc_data.h"

#include "platform/base/held_bytes.h"
#include "platform/base/log.h"

namespace Zarn {

std::size_t RPCData::HeldBytes() const {
  std::size_t bytes = HeldBytesOf(m_cmd) + HeldBytesOf(m_errorMessage);
  for (const auto& data : {m_sendData, m_recvData}) bytes += data ? sizeof(*data) + data->HeldBytes() : 0;
  return bytes;
}

std::string RPCData::DumpRecvData() const {
  // A phone's log cuts longer lines.
  constexpr std::size_t kPieceLength = 15360;
  if (!m_recvData) return {};
  // Cutting code points instead of bytes keeps a character from being split between two pieces.
  const std::u32string dump = DecodeUtf8(m_recvData->Dump());
  // An empty dump still logs one line. One of 20000 characters gives pieces of 15360 and 4640.
  for (std::size_t start = 0; start == 0 || start < dump.size(); start += kPieceLength) {
    Log::Info("{}", EncodeUtf8(std::u32string_view(dump).substr(start, kPieceLength)));
  }
  return {};
}

}  // namespace Zarn
