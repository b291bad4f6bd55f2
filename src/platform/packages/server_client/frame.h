#pragma once

#include <optional>

#include "platform/packages/server_client/wire_value.h"

namespace Wire {

inline constexpr int kProtocolVersion = 1;

enum class FrameType : std::uint8_t {
  Hello = 1,
  Welcome,
  Login,
  LoginAccepted,
  LoginRefused,
  Request,
  Response,
  PublicMessage,
};

/// A message as it came from the peer: its type may be unknown and its body malformed.
struct Frame {
  /// The body's fields; null when there is no body, and a failure when it is malformed.
  Ref<WireObject> Fields() const;

  FrameType type;
  Bytes body;
};

struct Field {
  std::string_view key;
  Value value;
};

/// A whole frame, ready to send.
Bytes EncodeFrame(FrameType type, std::initializer_list<Field> fields);

/// Finds the frames in a stream, however that is cut into pieces. It holds no more than the bytes of one piece and of
/// one frame.
class FrameReader {
 public:
  void Feed(ByteView piece);
  /// The next frame once all of it has come. A length beyond the limit is a failure, and the stream is then useless.
  std::optional<Frame> Next();
  bool IsInsideFrame() const { return m_start < m_buffer.size(); }

 private:
  Bytes m_buffer;
  std::size_t m_start = 0;
};

}  // namespace Wire
