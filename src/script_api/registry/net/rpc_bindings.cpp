/*
 * Exposes the RPC client and the data object it sends and receives to scripts. A script connects,
 * logs in and sends through RPCClient, and hears of results through write-only callbacks. RPCData
 * carries the command, both payloads and the error, with ToTable and FromTable converting to and
 * from Lua tables. The inner steps of that conversion keep their script names but always end in an
 * error.
 */
#include "net/rpc/rpc_client.h"
#include "net/rpc/rpc_data_lua_extension.h"
#include "script_api/registry/wraps.h"

using namespace Zarn;

namespace {

/// The steps of a conversion take the interpreter itself, which no script can give them.
template <int ArgumentCount>
int ConversionStep(lua_State* L) {
  // The count includes the receiver, which sits at index 1. ConversionStep<3> therefore accepts
  // data:WireArrayToTable(a, b), where lua_gettop gives 3, and a call with one argument fewer
  // gives 2 and is refused.
  if (lua_gettop(L) != ArgumentCount) Bridge::RefuseArgumentCount(L);
  // A wrong receiver is reported as such before the general refusal below.
  Bridge::Check<RPCData*>(L, 1);
  // No return statement follows, so this int function relies on Fail not returning.
  Fail("a step of a conversion cannot be called from a script: use FromTable or ToTable");
}

}  // namespace

void Zarn_RPCClientWrap::Register(State& state) {
  // msgId and aesKey are class-level state, so changing one is not limited to a single client. The
  // timeouts and heartbeat fields belong to the instance.
  state.Class<RPCClient>()
      .Method<&RPCClient::Connect>("Connect")
      .Method<&RPCClient::Login>("Login")
      .Method<&RPCClient::SendData>("SendData")
      .Method<&RPCClient::Destory>("Destory")
      .Constructor<>()
      .StaticVariable<&RPCClient::Statics::msgId>("msgId")
      .StaticVariable<&RPCClient::Statics::aesKey>("aesKey")
      .WriteOnly<&RPCClient::m_onConnectResult>("OnConnectResultCallback")
      .WriteOnly<&RPCClient::m_onDisconnect>("OnDisconnectCallback")
      .WriteOnly<&RPCClient::m_onOneRPCDataFinish>("OnOneRPCDataFinishCallback")
      .WriteOnly<&RPCClient::m_onLoginResult>("OnLoginResultCallback")
      .Variable<&RPCClient::IsConnected>("IsConnected")
      .Variable<&RPCClient::IsDisconnect>("IsDisconnect")
      .Variable<&RPCClient::m_connectTimeout>("ConnectTimeout")
      .Variable<&RPCClient::m_name>("Name")
      .Variable<&RPCClient::m_sendTimeout>("SendTimeout")
      .Variable<&RPCClient::m_recvTimeout>("RecvTimeout")
      .Variable<&RPCClient::m_heartTime>("HeartTime")
      .Variable<&RPCClient::m_heartCmd>("HeartCmd")
      .Kind<RPCClient::OnConnectResult>()
      .Kind<RPCClient::OnDisconnect>()
      .Kind<RPCClient::OnOneRPCDataFinish>()
      .Kind<RPCClient::OnLoginResult>();
}

void Zarn_RPCDataWrap::Register(State& state) {
  // Steps registered with 3 turn wire data into tables and those with 4 go the other way. Only
  // ToTable and FromTable do real conversion work.
  state.Class<RPCData>()
      .Method<&RPCData::DumpRecvData>("DumpRecvData")
      .Method<&ConversionStep<3>>("WireArrayToTable")
      .Method<&ConversionStep<3>>("DoubleArrayToTable")
      .Method<&ConversionStep<3>>("Int64ArrayToTable")
      .Method<&ConversionStep<3>>("StringArrayToTable")
      .Method<&ConversionStep<3>>("Int32ArrayToTable")
      .Method<&ConversionStep<3>>("WireObjectToTable")
      .Method<&RPCDataLuaExtension::ToTable>("ToTable")
      .Method<&ConversionStep<4>>("ToWireArray")
      .Method<&ConversionStep<4>>("ToWireObject")
      .Method<&RPCDataLuaExtension::FromTable>("FromTable")
      .Constructor<>()
      .Variable<&RPCData::m_cmd>("Cmd")
      .Variable<&RPCData::m_sendData>("SendData")
      .Variable<&RPCData::m_recvData>("RecvData")
      .Variable<&RPCData::m_errorCode>("ErrorCode")
      .Variable<&RPCData::m_errorMessage>("ErrorMessage");
}
