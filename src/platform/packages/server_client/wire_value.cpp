/*
 * Keeps trees of typed values within the limits of the wire while they are being built. A value
 * passes `Admit` before it is stored, and `Place` or `PlaceLast` then stores it and reports growth
 * through `Grew`. `Hold` and `Release` keep two tallies in step: the child's record of its holders
 * and the holder's record of its children's heights. `Depth` climbs the first to judge a newcomer,
 * and `Recount` carries a change of height up the same way. Containers may be shared between
 * holders but never form a cycle, which is what lets these recursions end.
 */
#include "platform/packages/server_client/wire_value.h"

#include <algorithm>
#include <atomic>
#include <utility>

#include "platform/base/failure.h"
#include "platform/base/held_bytes.h"

namespace Wire {
namespace {

// Null both for a plain value and for an empty `Ref`; `Admit` tells the two apart.
Container* Nested(const Value& value) {
  if (const auto* object = std::get_if<Ref<WireObject>>(&value)) return object->Get();
  if (const auto* array = std::get_if<Ref<WireArray>>(&value)) return array->Get();
  return nullptr;
}

/// What the value keeps outside itself, less any container nested in it, which weighs for itself.
std::size_t OwnBytes(const Value& value) {
  return std::visit(
      [](const auto& held) -> std::size_t {
        using T = std::decay_t<decltype(held)>;
        if constexpr (std::same_as<T, Text>) {
          return HeldBytesOf(held.text);
        } else {
          return HeldBytesOf(held);
        }
      },
      value);
}

void CheckString(std::string_view text, std::string_view role) {
  // The size is in bytes: 65535 pass and 65536 fail. `Text` is not held to this limit.
  if (text.size() > kMaxStringSize) {
    Fail("a {} of {} bytes is too long for the wire: the limit is {}", role, text.size(), kMaxStringSize);
  }
}

}  // namespace

std::string_view TypeName(const Value& value) {
  static constexpr std::string_view kNames[] = {
      "null",        "bool",      "int",        "long",        "double",       "string",      "text",
      "object",      "array",     "byte",       "short",       "float",        "byte_array",  "bool_array",
      "short_array", "int_array", "long_array", "float_array", "double_array", "string_array"};
  // This catches a missing name but not two that are swapped: the order must be that of the
  // alternatives in `Value`.
  static_assert(std::size(kNames) == std::variant_size_v<Value>);
  return kNames[value.index()];
}

void ValueBudget::Spend(std::size_t count) {
  // Comparing before subtracting keeps the unsigned remainder from wrapping round. A count that is
  // refused spends nothing.
  if (count > m_left) Fail("a message has more than {} values", kMaxValues);
  m_left -= count;
}

// Children may outlive this container and know it by a bare pointer, so it must leave their
// tallies. A child in two places was added twice and is taken out twice. The values are still
// alive here, since members are destroyed after this body.
Container::~Container() {
  for (const Value& value : m_values) {
    if (Container* nested = Nested(value)) nested->m_holders.Take(this, 1);
  }
}

void Container::Admit(Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) {
    CheckString(*text, "string");
  } else if (const auto* texts = std::get_if<std::vector<std::string>>(&value)) {
    for (const std::string& element : *texts) CheckString(element, "string");
  } else if (Container* nested = Nested(value)) {
    // Each climb has a number of its own, so that no container has to be unmarked afterwards.
    static std::atomic<std::uint64_t> climbs = 0;
    // Depth counts down to and including this container, height from the newcomer down. At depth 3
    // a newcomer of height 61 makes 64 and passes, while 62 fails. The counter is atomic so that
    // climbs on different threads get different numbers.
    if (Depth(*nested, ++climbs) + nested->Height() > kMaxDepth) {
      Fail("a message is nested more than {} levels deep", kMaxDepth);
    }
  } else if (std::holds_alternative<Ref<WireObject>>(value) || std::holds_alternative<Ref<WireArray>>(value)) {
    value = {};
  }
}

// A holder that several paths reach is climbed once: a climb by paths would double with each level.
int Container::Depth(const Container& newcomer, std::uint64_t climb) const {
  if (this == &newcomer) Fail("a wire object or array cannot contain itself");
  // Marks and tests in one step. Without cycles a holder cannot be met again while its own climb
  // is still under way, so `m_depth` is already set when it is reused.
  if (std::exchange(m_climb, climb) == climb) return m_depth;
  int deepest = 0;
  m_holders.ForEach([&](const Container* holder, int) { deepest = std::max(deepest, holder->Depth(newcomer, climb)); });
  return m_depth = deepest + m_ownLevels;
}

// Goes up only as far as the largest height changes. If the only child grows from 1 to 3, this one
// goes from 2 to 4 and tells its holders so, each for as many places as it has. Their tallies of
// heights change meanwhile, but not the `m_holders` being visited.
void Container::Recount(int from, int to, int places) {
  if (from == to) return;
  const int before = Height();
  if (from > 0) m_heights.Take(from, places);
  if (to > 0) m_heights.Add(to, places);
  const int after = Height();
  if (after == before) return;
  m_holders.ForEach([&](Container* holder, int held) { holder->Recount(before, after, held); });
}

void Container::Hold(const Value& value) {
  if (Container* nested = Nested(value)) {
    nested->m_holders.Add(this, 1);
    Recount(0, nested->Height(), 1);
  }
}

// Undoes one `Hold`. The child's present height is the one counted here, because `Recount` has
// passed on each change since.
void Container::Release(const Value& value) {
  if (Container* nested = Nested(value)) {
    nested->m_holders.Take(this, 1);
    Recount(nested->Height(), 0, 1);
  }
}

std::size_t Container::HeldBytes() const {
  // Each walk has a number of its own, so that no container has to be unmarked afterwards.
  static std::uint64_t walks = 0;
  m_walk = ++walks;
  return Weigh(m_walk);
}

// A child that several hold counts once, and is walked once: a walk by paths would double with each level.
std::size_t Container::Weigh(std::uint64_t walk) const {
  std::size_t bytes = OwnBytes();
  for (const Value& value : m_values) {
    const Container* nested = Nested(value);
    // The exchange marks the child as it asks, so a second place that holds it adds nothing.
    if (!nested || std::exchange(nested->m_walk, walk) == walk) continue;
    bytes += sizeof(*nested) + nested->Weigh(walk);
  }
  return bytes;
}

std::size_t Container::OwnBytes() const {
  std::size_t bytes = m_values.capacity() * sizeof(Value) + m_holders.HeldBytes() + m_heights.HeldBytes();
  // The slots themselves are in the capacity above, so only what lies outside them is added. The
  // qualifier is needed because the member of the same name hides the free function.
  for (const Value& value : m_values) bytes += Wire::OwnBytes(value);
  return bytes;
}

void Container::Place(Value& place, Value value) {
  const std::size_t before = Wire::OwnBytes(place);
  // Holding the new value before releasing the old keeps the height from dipping in between. When
  // one child of height 3 replaces another, the tally goes from one 3 to two and back, and no
  // holder hears of it.
  Hold(value);
  // Keeps the old container alive until `Release` has taken this one from its holders.
  const Value replaced = std::exchange(place, std::move(value));
  Release(replaced);
  const std::size_t after = Wire::OwnBytes(place);
  if (after > before) Grew(after - before);
}

void Container::PlaceLast(Value value) {
  const std::size_t room = m_values.capacity();
  // Measured before the move, which leaves `value` without its contents.
  const std::size_t bytes = Wire::OwnBytes(value);
  m_values.push_back(std::move(value));
  Hold(m_values.back());
  // New slots count only when the vector has grown: from 4 to 8 adds four, otherwise none.
  Grew((m_values.capacity() - room) * sizeof(Value) + bytes);
}

Ref<WireObject> WireObject::NewEnvelope() {
  const auto envelope = New<WireObject>();
  // Must be set while the envelope is empty and unheld, as `Recount` would not notice it later. An
  // object put in an envelope is then at level 1, not 2.
  envelope->m_ownLevels = 0;
  return envelope;
}

const Value* WireObject::Find(std::string_view key) const {
  if (m_index) {
    const std::uint32_t* place = m_index->Find(key);
    return place ? &m_values[*place] : nullptr;
  }
  // Searching from the back finds the last of equal keys, as the index does.
  for (std::size_t i = m_keys.size(); i-- > 0;) {
    if (m_keys[i] == key) return &m_values[i];
  }
  return nullptr;
}

void WireObject::Put(std::string_view key, Value value) {
  const Value* present = Find(key);
  if (!present) return Append(key, std::move(value));
  Admit(value);
  // `Find` gives a pointer to const, so its offset leads back to the slot that may be changed.
  // `Admit` does not touch the vector, so the pointer still holds.
  Place(m_values[present - m_values.data()], std::move(value));
}

void WireObject::Append(std::string_view key, Value value) {
  // Both checks come before any change, so a refused key or value leaves keys and values of equal
  // length.
  CheckString(key, "key");
  Admit(value);
  const std::size_t room = m_keys.capacity();
  const std::size_t indexed = IndexBytes();
  m_keys.emplace_back(key);
  if (!m_index && m_keys.size() >= kIndexedFrom) {
    // The index reads keys through a pointer to the vector, not to its elements, so it survives
    // the vector's growth. At the sixteenth key the loop enters places 0 to 14, and the common
    // line below adds 15.
    m_index = std::make_unique<Index>(KeyAt{&m_keys});
    for (std::uint32_t place = 0; place + 1 < m_keys.size(); ++place) m_index->Set(place);
  }
  // Of equal keys the last counts.
  if (m_index) m_index->Set(static_cast<std::uint32_t>(m_keys.size() - 1));
  Grew((m_keys.capacity() - room) * sizeof(std::string) + HeldBytesOf(m_keys.back()) + IndexBytes() - indexed);
  PlaceLast(std::move(value));
}

std::size_t WireObject::IndexBytes() const { return m_index ? sizeof(Index) + m_index->HeldBytes() : 0; }

std::size_t WireObject::OwnBytes() const { return Container::OwnBytes() + HeldBytesOf(m_keys) + IndexBytes(); }

void WireObject::Reserve(std::size_t count) {
  m_keys.reserve(count);
  m_values.reserve(count);
}

void WireArray::Add(Value value) {
  Admit(value);
  PlaceLast(std::move(value));
}

}  // namespace Wire
