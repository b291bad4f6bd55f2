#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/base/place_index.h"
#include "platform/base/ref.h"
#include "platform/packages/server_client/tally.h"

/// The game server's client library. docs/game_server.md defines what goes over the wire.
namespace Wire {

/// The limits of the protocol, in both directions.
inline constexpr int kMaxDepth = 64;
inline constexpr std::size_t kMaxStringSize = 65535;
inline constexpr std::size_t kMaxValues = 1 << 20;
inline constexpr std::size_t kMaxSize = 16 << 20;

class WireArray;
class WireObject;

/// The long string type. A plain `std::string` is the short one, of at most `kMaxStringSize` bytes.
struct Text {
  std::string text;
};

/// A typed value. The number of an alternative is its tag in the binary form.
using Value = std::variant<std::monostate, bool, std::int32_t, std::int64_t, double, std::string, Text, Ref<WireObject>,
                           Ref<WireArray>, std::uint8_t, std::int16_t, float, Bytes, std::vector<bool>,
                           std::vector<std::int16_t>, std::vector<std::int32_t>, std::vector<std::int64_t>,
                           std::vector<float>, std::vector<double>, std::vector<std::string>>;

/// "int", "string", "float_array" and so on.
std::string_view TypeName(const Value& value);

/// Counts the values of one message, and fails when they are too many.
class ValueBudget {
 public:
  void Spend(std::size_t count);

 private:
  std::size_t m_left = kMaxValues;
};

/// What objects and arrays share. They refuse a value that would make one contain itself or nest beyond `kMaxDepth`,
/// so whoever walks them may recurse. The nesting is judged by what they hold now: each knows its holders and how
/// many levels it holds below it, so that a container taken out of a deep place, or a put that was refused, leaves no
/// trace on it.
class Container : public Object {
  OBJECT(Object, "Wire.Container");

  ~Container() override;

  const std::vector<Value>& Values() const { return m_values; }
  int Size() const { return static_cast<int>(m_values.size()); }

  /// One line for each value, with its type.
  std::string Dump() const;
  std::string ToJson() const;

  /// Of the values and all that is nested in them, each distinct container once. Main thread only.
  std::size_t HeldBytes() const final;
  bool EndsQuietly() const override { return true; }

 protected:
  /// Checks a value that is about to go in. An empty `Ref` becomes null.
  void Admit(Value& value);
  /// What this one keeps itself, less the containers nested in it.
  virtual std::size_t OwnBytes() const;
  /// Puts an admitted value in the place of another, or after the last, and tells of the growth.
  void Place(Value& place, Value value);
  void PlaceLast(Value value);

  std::vector<Value> m_values;
  /// The levels that this one counts for itself.
  int m_ownLevels = 1;

 private:
  /// The levels from the top of the deepest chain of holders down to this one. A failure when `newcomer` is this
  /// one or one of its holders, however far up. A climb that reaches a holder twice asks it once.
  int Depth(const Container& newcomer, std::uint64_t climb) const;
  /// The levels from this one down to the bottom of its deepest value.
  int Height() const { return m_ownLevels + m_heights.Largest(); }
  /// `places` values move from containers of height `from` to containers of height `to`, 0 being none.
  void Recount(int from, int to, int places);
  void Hold(const Value& value);
  void Release(const Value& value);
  std::size_t Weigh(std::uint64_t walk) const;

  /// What the last climb of `Depth` that reached this one found, and its number.
  mutable int m_depth = 0;
  mutable std::uint64_t m_climb = 0;
  /// Each that holds this one, with the number of its places that do.
  Tally<Container*> m_holders;
  /// How many values are containers of each height.
  Tally<int> m_heights;
  /// The last walk of `HeldBytes` that reached this one.
  mutable std::uint64_t m_walk = 0;
};

/// Values under keys, in the order in which they were put.
class WireObject : public Container {
  OBJECT(Container, "Wire.WireObject");

  /// An object that carries the fields of a frame, and does not count as a level of nesting.
  static Ref<WireObject> NewEnvelope();

  /// They go with `Values()`, one for one.
  const std::vector<std::string>& Keys() const { return m_keys; }

  /// Null when the key is absent. Of equal keys the last counts.
  const Value* Find(std::string_view key) const;
  /// Null also when the value is of another type.
  template <class T>
  const T* Find(std::string_view key) const {
    return std::get_if<T>(Find(key));
  }
  /// An empty `T` when there is none under the key. Either string type reads as `std::string`.
  template <class T>
  T Get(std::string_view key) const {
    if constexpr (std::same_as<T, std::string>) {
      if (const Text* text = Find<Text>(key)) return text->text;
    }
    const T* value = Find<T>(key);
    return value ? *value : T();
  }

  /// A key that is present keeps its place.
  void Put(std::string_view key, Value value);
  /// `Put` without the search. Of equal keys the last counts.
  void Append(std::string_view key, Value value);
  void Reserve(std::size_t count);

  std::size_t OwnBytes() const override;

 private:
  /// An object of fewer keys is searched, which is quicker than an index and costs no memory.
  static constexpr std::size_t kIndexedFrom = 16;

  std::size_t IndexBytes() const;

  struct KeyAt {
    const std::string& operator()(std::uint32_t place) const { return (*keys)[place]; }
    const std::vector<std::string>* keys;
  };
  using Index = PlaceIndex<std::uint32_t, KeyAt>;

  std::vector<std::string> m_keys;
  /// Where the last of each key stands, once there are enough to be worth it.
  std::unique_ptr<Index> m_index;
};

/// Values of any types, in order.
class WireArray : public Container {
  OBJECT(Container, "Wire.WireArray");

  void Add(Value value);
  void Reserve(std::size_t count) { m_values.reserve(count); }
};

}  // namespace Wire
