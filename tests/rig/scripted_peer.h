#pragma once

#include "platform/packages/server_client/frame.h"

/// A game server on loopback that does exactly what the test says, on the test's own thread. Each wait fails after 20
/// seconds.
class ScriptedPeer {
 public:
  ScriptedPeer();
  ScriptedPeer(const ScriptedPeer&) = delete;
  ~ScriptedPeer();

  int Port() const { return m_port; }

  /// Takes the next client and gives its hello.
  Ref<Wire::WireObject> Accept();
  void Welcome(const std::string& session = "token", int resumeMillis = 0);

  void Send(ByteView bytes);
  void Send(Wire::FrameType type, std::initializer_list<Wire::Field> fields) { Send(Wire::EncodeFrame(type, fields)); }
  /// Sends `bytes` again and again, until the client takes none for a while, and tells how often that went through.
  int SendUntilRefused(ByteView bytes, int most);
  void Respond(const std::string& command, Wire::Value parameters = {});
  /// The fields of the next frame; null when the client has closed the link.
  Ref<Wire::WireObject> Receive();

  /// Ends the link, and returns when the client has read everything and closed its side.
  void HangUp();
  void StopListening();

 private:
  int m_listener;
  int m_port;
  int m_client = -1;
  Wire::FrameReader m_reader;
};
