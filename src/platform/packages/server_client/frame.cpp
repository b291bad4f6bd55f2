/*
 * Packs fields into frames and cuts a byte stream back into them. `FrameReader` appends pieces to
 * a buffer and moves `m_start` past the frames that `Next` has returned.
 */
#include "platform/packages/server_client/frame.h"

#include "platform/base/failure.h"
#include "platform/packages/server_client/binary_form.h"

namespace Wire {
namespace {

/// The type, then the length of the body in four bytes.
constexpr std::size_t kHeaderSize = 5;

}  // namespace

Ref<WireObject> Frame::Fields() const { return body.empty() ? nullptr : FromBinary(body, WireObject::NewEnvelope()); }

Bytes EncodeFrame(FrameType type, std::initializer_list<Field> fields) {
  const auto envelope = WireObject::NewEnvelope();
  for (const Field& field : fields) envelope->Append(field.key, field.value);
  const Bytes body = ToBinary(*envelope);

  Bytes frame = {static_cast<std::uint8_t>(type)};
  // The length goes highest byte first: a body of 300 bytes gives 00 00 01 2C.
  for (int shift = 24; shift >= 0; shift -= 8) frame.push_back(static_cast<std::uint8_t>(body.size() >> shift));
  frame.insert(frame.end(), body.begin(), body.end());
  return frame;
}

void FrameReader::Feed(ByteView piece) {
  // Consumed bytes are dropped once per piece, not per frame, which would shift the rest of the
  // buffer each time.
  m_buffer.erase(m_buffer.begin(), m_buffer.begin() + std::exchange(m_start, 0));
  m_buffer.insert(m_buffer.end(), piece.begin(), piece.end());
}

std::optional<Frame> FrameReader::Next() {
  const ByteView rest = ByteView(m_buffer).subspan(m_start);
  if (rest.size() < kHeaderSize) return std::nullopt;
  std::size_t length = 0;
  for (const std::uint8_t byte : rest.subspan(1, 4)) length = length << 8 | byte;
  // Checked before waiting for the body, so an excessive length fails as soon as the header is
  // there.
  if (length > kMaxSize) Fail("a frame of {} bytes is beyond the limit of {}", length, kMaxSize);
  if (rest.size() < kHeaderSize + length) return std::nullopt;

  m_start += kHeaderSize + length;
  const ByteView body = rest.subspan(kHeaderSize, length);
  // The body is copied because the next `Feed` changes the buffer under the view.
  return Frame{static_cast<FrameType>(rest[0]), Bytes(body.begin(), body.end())};
}

}  // namespace Wire
