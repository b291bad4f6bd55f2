/*
 * Lets scripts work on the host's arrays, lists and maps in place, and converts between script
 * tables and `std::vector`. Each `BoundOnDemand` binds one element type the first time it is asked
 * to, through `BindInstance`; arrays and lists take their common members from `Sequence`. Changes
 * that make an array or list hold more memory are reported through `Grew`, while removals report
 * nothing. `Value<std::vector>` copies in both directions, so a vector and the script's value
 * never share elements.
 */
#pragma once

#include "platform/base/bytes.h"
#include "platform/base/collections.h"
#include "platform/base/numbers.h"
#include "platform/bridge/array.h"
#include "platform/bridge/class_binding.h"

namespace Bridge {

/// Binds one instance of a class template, which has no place in the tree of modules, unless that has been done.
template <class T>
void BindInstance(State& state, void (*bind)(ClassBinding<T>&)) {
  // `Describe` below is what makes this true the next time. It is used instead of `Publish`, so
  // the class gets its members but no path in the module tree.
  if (state.GetClasses().IsDescribed(T::kType)) return;
  state.Protect([&](lua_State*) {
    ClassBinding<T> binding(state, state.GetClasses().Describe(T::kType));
    bind(binding);
  });
}

/// What arrays and lists share.
template <class T, class Element>
struct Sequence {
  // Indices start at 0 here, unlike those of the table that `ToTable` makes: `list[0]` is the same
  // item as `ToTable()[1]`.
  static Element Get(T& self, int index) { return self.items[CheckIndex(index, self.items.size())]; }
  /// Tells of what the new element holds beyond the one that it replaces.
  static void Set(T& self, int index, Element value) {
    const std::size_t at = CheckIndex(index, self.items.size());
    if constexpr (std::is_scalar_v<Element>) {
      self.items[at] = value;
    } else {
      Element& place = self.items[at];
      // Measured before the assignment, as the old value is gone afterwards. Going from 10 held
      // bytes to 30 reports 20; going from 30 to 10 reports nothing.
      const std::size_t before = HeldBytesOf(place);
      place = std::move(value);
      if (const std::size_t after = HeldBytesOf(place); after > before) self.Grew(after - before);
    }
  }
  static std::size_t Count(T& self) { return self.items.size(); }
  // The interpreter may pass `__len` a second operand, which the optional parameter takes up and
  // ignores.
  static std::size_t Length(T& self, Opt<Any>) { return self.items.size(); }

  static int ToTable(lua_State* L) {
    // This is a copy, so the loop is not disturbed if something set off by a push changes the
    // sequence.
    const auto items = Check<T&>(L, 1).items;
    lua_createtable(L, static_cast<int>(items.size()), 0);
    for (int index = 0; const Element& item : items) {
      Push(L, item);
      lua_rawseti(L, -2, ++index);
    }
    return 1;
  }

  static void Bind(ClassBinding<T>& binding, const char* countName) {
    binding.template Indexer<&Get, &Set>();
    binding.template Method<&ToTable>("ToTable");
    binding.template Method<&Length>("__len");
    binding.template Variable<&Count>(countName);
  }
};

template <class Element>
struct BoundOnDemand<Array<Element>> {
  using T = Array<Element>;
  // Only bound for bytes. A member of a class template is compiled when it is used, so other
  // element types need no `AsText`.
  static std::string_view Text(T& self) { return AsText(self.items); }

  static void Bind(State& state) {
    BindInstance<T>(state, [](ClassBinding<T>& binding) {
      Sequence<T, Element>::Bind(binding, "Length");
      if constexpr (std::same_as<Element, std::uint8_t>) binding.template Method<&Text>("ToText");
    });
  }
};

template <class Element>
struct BoundOnDemand<SharedList<Element>> {
  using T = SharedList<Element>;

  /// Tells of what a new item, and any room made for it, add to the list.
  class Growth {
   public:
    // Takes the old capacity and the item's bytes, so it must be made before the item is moved
    // into the list. The report follows when it goes out of scope, after the change.
    Growth(const T& list, const Element& item)
        : m_list(list), m_room(list.items.capacity()), m_bytes(HeldBytesOf(item)) {}
    // If a full list of 4 grows to room for 8 with elements of 16 bytes, this reports 4 * 16 = 64
    // plus what the item holds. With room to spare, only the item's bytes count.
    ~Growth() { m_list.Grew((m_list.items.capacity() - m_room) * sizeof(Element) + m_bytes); }

   private:
    const T& m_list;
    std::size_t m_room;
    std::size_t m_bytes;
  };

  static void Add(T& self, Element item) {
    const Growth growth(self, item);
    self.items.push_back(std::move(item));
  }
  static void Insert(T& self, int index, Element item) {
    // One more than the size, because inserting at the end is allowed: a list of 3 takes indices 0
    // to 3. The check precedes `Growth`, so a refused index reports no growth.
    const std::size_t place = CheckIndex(index, self.items.size() + 1);
    const Growth growth(self, item);
    self.items.insert(self.items.begin() + place, std::move(item));
  }
  static void RemoveAt(T& self, int index) {
    self.items.erase(self.items.begin() + CheckIndex(index, self.items.size()));
  }
  // The vector keeps its capacity, so filling the list again up to that size reports only what the
  // items hold.
  static void Clear(T& self) { self.items.clear(); }

  static void Bind(State& state) {
    BindInstance<T>(state, [](ClassBinding<T>& binding) {
      Sequence<T, Element>::Bind(binding, "Count");
      binding.template Method<&Add>("Add");
      binding.template Method<&Insert>("Insert");
      binding.template Method<&RemoveAt>("RemoveAt");
      binding.template Method<&Clear>("Clear");
    });
  }
};

/// A new script table with the map's entries.
template <class Key, class Mapped>
Table ToTable(const SharedMap<Key, Mapped>& map) {
  const Table table = Table::Create();
  const auto& entries = map.Entries();
  // The entries are copied first, so the loop does not depend on the map staying unchanged while
  // the table is filled.
  for (const auto& [key, value] : std::vector(entries.begin(), entries.end())) table.Set(key, value);
  return table;
}

template <class Key, class Mapped>
struct BoundOnDemand<SharedMap<Key, Mapped>> {
  using T = SharedMap<Key, Mapped>;
  // An absent key gives an empty optional, not an error. Where the mapped type can itself be null,
  // `ContainsKey` tells the two cases apart.
  static std::optional<Mapped> Get(T& self, Key key) {
    const Mapped* value = self.Find(key);
    return value ? std::optional(*value) : std::nullopt;
  }
  static bool ContainsKey(T& self, Key key) { return self.Find(key) != nullptr; }
  static std::size_t Count(T& self) { return self.Count(); }

  static void Bind(State& state) {
    BindInstance<T>(state, [](ClassBinding<T>& binding) {
      binding.template Method<&T::Add>("Add");
      binding.template Method<&T::Set>("Set");
      binding.template Method<&Get>("Get");
      binding.template Method<&ContainsKey>("ContainsKey");
      binding.template Method<&T::Remove>("Remove");
      binding.template Method<&T::Clear>("Clear");
      binding.template Method<&ToTable<Key, Mapped>>("ToTable");
      binding.template Variable<&Count>("Count");
    });
  }
};

/// From a script's sequence or an array; nil is empty. Bytes come from a string too.
template <class Element>
struct Value<std::vector<Element>> {
  // An array may outlive the frame, so it cannot hold plain pointers.
  using Kept = std::conditional_t<std::is_pointer_v<Element> && ObjectClass<std::remove_pointer_t<Element>>,
                                  Ref<std::remove_pointer_t<Element>>, Element>;
  static constexpr bool kIsBytes = std::same_as<Element, std::uint8_t>;

  // Looks only at the container. A table with a wrong element passes here and is refused in
  // `Check`, which names the position.
  static bool Is(lua_State* L, int index) {
    return lua_type(L, index) == (kIsBytes ? LUA_TSTRING : LUA_TTABLE) || Value<Array<Kept>*>::Is(L, index);
  }
  /// A type handle is never nil, as no argument that takes one is.
  static bool IsElement(lua_State* L, int index) {
    if constexpr (std::same_as<Element, const Type*>) return Value<const Type&>::Is(L, index);
    return Value<Element>::Is(L, index);
  }

  static std::vector<Element> Check(lua_State* L, int index) {
    if (!Is(L, index)) RefuseValue(L, index, kIsBytes ? "string or byte[]" : Array<Kept>::kType.Name());
    if (lua_type(L, index) != LUA_TSTRING && !lua_istable(L, index)) {
      // What is left is an array object or nil; nil gives a null pointer and so an empty vector.
      const auto* array = Value<Array<Kept>*>::Check(L, index);
      return array ? array->items : std::vector<Element>();
    }
    if constexpr (kIsBytes) {
      return ToBytes(Value<std::string_view>::Check(L, index));
    } else {
      std::vector<Element> elements;
      // Lua counts from 1. With holes in the table the length can be any border, so a nil inside
      // the count is met as an element and must pass `IsElement`.
      for (int i = 1, count = static_cast<int>(lua_objlen(L, index)); i <= count; ++i) {
        lua_rawgeti(L, index, i);
        if (!IsElement(L, -1)) RefuseElement(L, index, i, Array<Kept>::kType.Name());
        elements.push_back(Value<Element>::Check(L, -1));
        // Popping each element keeps the stack at one height, however long the table is.
        lua_pop(L, 1);
      }
      return elements;
    }
  }

  static void Push(lua_State* L, const std::vector<Element>& elements) {
    // The script gets a new array of its own, so what it changes there does not reach the host's
    // vector. Object pointers become `Ref`s on the way.
    Bridge::Push(L, New<Array<Kept>>(std::vector<Kept>(elements.begin(), elements.end())));
  }
};

}  // namespace Bridge
