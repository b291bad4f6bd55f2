/*
 * Decodes a message by consuming `m_rest` from the front. A value's leading byte selects the
 * reader for one alternative of `Value`; a nested container is first created empty, stored in its
 * holder and then filled recursively. One budget serves the whole message, so the counts of nested
 * containers add up.
 */
#include <bit>
#include <utility>

#include "platform/base/failure.h"
#include "platform/packages/server_client/binary_form.h"

namespace Wire {
namespace {

class BinaryReader {
 public:
  explicit BinaryReader(ByteView bytes) : m_rest(bytes) {}

  void ReadWhole(WireObject& object) {
    Fill(object);
    if (!m_rest.empty()) Fail("{} bytes follow the end of a message", m_rest.size());
  }

 private:
  // A nested container goes into its holder while it is empty: that is where too deep a nesting fails.
  void Fill(WireObject& object) {
    const std::size_t count = ReadCount();
    object.Reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      const std::string_view key = AsText(ReadSized());
      object.Append(key, ReadTagged());
      FillNested(object.Values().back());
    }
  }

  void Fill(WireArray& array) {
    const std::size_t count = ReadCount();
    array.Reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
      array.Add(ReadTagged());
      FillNested(array.Values().back());
    }
  }

  void FillNested(const Value& value) {
    if (const auto* object = std::get_if<Ref<WireObject>>(&value)) Fill(**object);
    if (const auto* array = std::get_if<Ref<WireArray>>(&value)) Fill(**array);
  }

  // Builds the alternative at position `Tag`, whose type then picks the matching `Read` overload.
  template <std::size_t Tag>
  Value ReadAs() {
    Value value(std::in_place_index<Tag>);
    Read(std::get<Tag>(value));
    return value;
  }

  Value ReadTagged() {
    // The table is indexed by position in the `Value` variant, so the order of its alternatives is
    // part of the wire format: reordering them changes what the tags mean.
    static constexpr auto kReaders = []<std::size_t... Tags>(std::index_sequence<Tags...>) {
      return std::array{&BinaryReader::ReadAs<Tags>...};
    }
    (std::make_index_sequence<std::variant_size_v<Value>>());
    const std::uint8_t tag = Take(1)[0];
    if (tag >= kReaders.size()) Fail("a value has the unknown type {}", tag);
    return (this->*kReaders[tag])();
  }

  // The size stays 64 bits wide until it has been compared, so a huge length cannot be truncated
  // into a small one.
  void Expect(std::uint64_t size) const {
    if (size > m_rest.size()) Fail("a message is cut short");
  }

  ByteView Take(std::uint64_t size) {
    Expect(size);
    // `exchange` hands back the old view, whose first `size` bytes are the result, while `m_rest`
    // moves past them.
    return std::exchange(m_rest, m_rest.subspan(size)).first(size);
  }

  // Seven bits to a byte, lowest group first, with the high bit set while more follow. The bytes
  // AC 02 give 0x2C + (2 << 7) = 300.
  std::uint64_t ReadUnsigned() {
    std::uint64_t number = 0;
    for (int shift = 0;; shift += 7) {
      const std::uint64_t byte = Take(1)[0];
      // The tenth byte has room for one bit. This also refuses a continuation bit there, which
      // ends the loop.
      if (shift == 63 && byte > 1) Fail("a number has more than 64 bits");
      number |= (byte & 0x7F) << shift;
      if (byte < 0x80) return number;
    }
  }

  /// Each value takes at least one byte.
  std::size_t ReadCount() {
    // The callers reserve or resize by this count, so both checks have to come before it is
    // returned.
    const std::uint64_t count = ReadUnsigned();
    m_budget.Spend(count);
    Expect(count);
    return count;
  }

  ByteView ReadSized() { return Take(ReadUnsigned()); }

  template <class Bits>
  Bits ReadBigEndian() {
    Bits bits = 0;
    for (const std::uint8_t byte : Take(sizeof bits)) bits = bits << 8 | byte;
    return bits;
  }

  void Read(std::monostate) {}
  void Read(bool& flag) { flag = Take(1)[0] != 0; }
  void Read(std::uint8_t& byte) { byte = Take(1)[0]; }
  template <std::signed_integral T>
  void Read(T& number) {
    const std::uint64_t folded = ReadUnsigned();
    // Undoes the folding of signs into the lowest bit: 4 becomes 2, and 3 becomes 1 ^ -1 = -2.
    const auto wide = static_cast<std::int64_t>((folded >> 1) ^ -(folded & 1));
    if (!std::in_range<T>(wide)) Fail("{} does not fit in {} bits", wide, 8 * sizeof number);
    number = static_cast<T>(wide);
  }
  void Read(float& number) { number = std::bit_cast<float>(ReadBigEndian<std::uint32_t>()); }
  void Read(double& number) { number = std::bit_cast<double>(ReadBigEndian<std::uint64_t>()); }
  void Read(std::string& text) { text = AsText(ReadSized()); }
  void Read(Text& text) { Read(text.text); }
  void Read(Bytes& content) { content = ToBytes(AsText(ReadSized())); }

  template <class T>
  void Read(Ref<T>& nested) {
    // Left empty here; `FillNested` reads the content once the holder has it.
    nested = New<T>();
  }

  template <class T>
  void Read(std::vector<T>& elements) {
    elements.resize(ReadCount());
    for (auto&& element : elements) {
      // Read into a local first, because the elements of a `vector<bool>` are proxies that cannot
      // bind to `bool&`.
      T value{};
      Read(value);
      element = std::move(value);
    }
  }

  ByteView m_rest;
  ValueBudget m_budget;
};

}  // namespace

// `object` must not be null. A failure midway leaves in it whatever had been read by then.
Ref<WireObject> FromBinary(ByteView bytes, Ref<WireObject> object) {
  if (bytes.size() > kMaxSize) Fail("a message is longer than {} bytes", kMaxSize);
  BinaryReader(bytes).ReadWhole(*object);
  return object;
}

}  // namespace Wire
