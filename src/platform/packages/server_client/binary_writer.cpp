/*
 * Encodes an object depth first into one growing buffer: a count, then each key followed by a
 * tagged value. The outermost object has no tag of its own, since the reader knows what to expect.
 * Counts are charged to one budget for the whole message.
 */
#include <bit>

#include "platform/base/failure.h"
#include "platform/packages/server_client/binary_form.h"

namespace Wire {
namespace {

class BinaryWriter {
 public:
  Bytes bytes;

  void Write(const WireObject& object) {
    WriteCount(object.Values().size());
    for (int i = 0; i < object.Size(); ++i) {
      Write(object.Keys()[i]);
      WriteTagged(object.Values()[i]);
    }
  }

 private:
  void WriteTagged(const Value& value) {
    // The tag is the alternative's position in `Value`, which the reader uses as an index into its
    // table.
    bytes.push_back(static_cast<std::uint8_t>(value.index()));
    std::visit([this](const auto& held) { Write(held); }, value);
    // Checked after each value, so an oversized message fails along the way and not after it has
    // been built in full.
    if (bytes.size() > kMaxSize) Fail("a message is longer than {} bytes", kMaxSize);
  }

  void WriteUnsigned(std::uint64_t number) {
    // The cast keeps the low eight bits: 300 gives AC, then the remaining 2 is written as 02.
    for (; number >= 0x80; number >>= 7) bytes.push_back(static_cast<std::uint8_t>(number | 0x80));
    bytes.push_back(static_cast<std::uint8_t>(number));
  }

  void WriteCount(std::size_t count) {
    m_budget.Spend(count);
    WriteUnsigned(count);
  }

  void WriteSized(ByteView content) {
    WriteUnsigned(content.size());
    bytes.insert(bytes.end(), content.begin(), content.end());
  }

  void WriteBigEndian(std::unsigned_integral auto bits) {
    for (int shift = 8 * sizeof bits - 8; shift >= 0; shift -= 8)
      bytes.push_back(static_cast<std::uint8_t>(bits >> shift));
  }

  void Write(std::monostate) {}
  void Write(bool flag) { bytes.push_back(flag); }
  void Write(std::uint8_t byte) { bytes.push_back(byte); }
  void Write(std::signed_integral auto number) {
    const std::int64_t wide = number;
    // Folds the sign into the lowest bit so that small negative numbers stay short: 1 becomes 2,
    // and -2 becomes -4 ^ -1 = 3.
    WriteUnsigned(static_cast<std::uint64_t>((wide << 1) ^ (wide >> 63)));
  }
  void Write(float number) { WriteBigEndian(std::bit_cast<std::uint32_t>(number)); }
  void Write(double number) { WriteBigEndian(std::bit_cast<std::uint64_t>(number)); }
  void Write(const std::string& text) { WriteSized(AsBytes(text)); }
  void Write(const Text& text) { Write(text.text); }
  void Write(const Bytes& content) { WriteSized(content); }
  void Write(const Ref<WireObject>& object) { Write(*object); }

  void Write(const Ref<WireArray>& array) {
    WriteCount(array->Values().size());
    for (const Value& value : array->Values()) WriteTagged(value);
  }

  template <class T>
  void Write(const std::vector<T>& elements) {
    WriteCount(elements.size());
    for (const T& element : elements) Write(element);
  }

  ValueBudget m_budget;
};

}  // namespace

Bytes ToBinary(const WireObject& object) {
  BinaryWriter writer;
  writer.Write(object);
  // A member of a local is not moved implicitly, so without `std::move` the buffer would be
  // copied.
  return std::move(writer.bytes);
}

}  // namespace Wire
