#pragma once

#include <memory>
#include <string>

namespace Sample {

/// A game server on loopback, on a thread of its own. Any user name that is not empty logs in, and the command "echo"
/// answers with the request's own parameters; `GameData` answers the others. docs/game_server.md defines the
/// protocol.
class RpcServer {
 public:
  /// Port 0 takes a free one. `aesKey` opens encrypted requests.
  RpcServer(int port, std::string aesKey);
  ~RpcServer();

  int Port() const;

 private:
  class Listener;

  std::unique_ptr<Listener> m_listener;
};

}  // namespace Sample
