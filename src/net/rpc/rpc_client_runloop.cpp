/*
 * Keeps the newest connection and its client in one scene component, and lets the connection
 * process its events from `Update`. The handlers of the client therefore run inside that call.
 */
#include "net/rpc/rpc_client_runloop.h"

#include "core/singleton.h"
#include "net/rpc/record_data_mgr.h"
#include "platform/engine/scene/fields.h"

namespace Zarn {

STORED_TYPE(RPCClientRunloop);

RPCClientRunloop& RPCClientRunloop::Instance() {
  Engine::SceneObject* object = Engine::SceneObject::Find("GameApplication/RPCClientRunloop");
  return (object ? *object : NewServiceObject("RPCClientRunloop")).GetOrAddComponent<RPCClientRunloop>();
}

// The connection that is replaced is not disconnected here; that is left to the caller.
void RPCClientRunloop::Drive(Ref<Wire::Connection> connection, Ref<Object> owner) {
  m_serverClient = std::move(connection);
  m_owner = std::move(owner);
}

void RPCClientRunloop::Update() {
  // Calls 1 to 4 only count; the fifth sets the count back to 0 and processes the events.
  if (++m_frame < UpdateFrame) return;
  m_frame = 0;
  // A callback may give this component another owner, or none.
  const Ref<Object> owner = m_owner;
  if (m_serverClient) m_serverClient->ProcessEvents();
}

void RPCClientRunloop::OnDestroy() {
  if (!m_serverClient) return;
  RecordDataMgr::Close();
  m_serverClient->Disconnect();
  Drive(nullptr, nullptr);
}

}  // namespace Zarn
