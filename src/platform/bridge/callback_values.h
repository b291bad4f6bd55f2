#pragma once

#include <array>

#include "platform/bridge/callback_kind.h"
#include "platform/bridge/object_values.h"

namespace Bridge {

template <class T>
inline constexpr const Type* kObjectTypeOf = nullptr;
template <ObjectClass T>
inline constexpr const Type* kObjectTypeOf<T*> = &T::kType;
template <ObjectClass T>
inline constexpr const Type* kObjectTypeOf<Ref<T>> = &T::kType;
template <ObjectClass T>
inline constexpr const Type* kObjectTypeOf<Handle<T>> = &T::kType;

/// To a script, a text that may be absent is a text like any other.
template <class T>
using SeenAs = std::conditional_t<std::same_as<T, std::optional<std::string>>, std::string, T>;

/// Everything that the kinds of one signature need, made from that signature.
template <class FunctionType>
class AdaptedEntry;

template <class Result, class... Args>
class AdaptedEntry<Result(Args...)> final : public Invoker<Result(Args...)> {
 public:
  static constexpr std::array<Signature::Parameter, sizeof...(Args)> kParameters{
      Signature::Parameter{&typeid(SeenAs<Args>), kObjectTypeOf<Args>}...};
  static constexpr Signature kSignature{&typeid(Result), kParameters};

  static CallbackList Adapt(Ref<Adapter> adapter, std::string_view kind) {
    return CallbackList(New<AdaptedEntry>(std::move(adapter), kind));
  }

  static const CallbackList& DoNothing() {
    static const Callback<Result(Args...)> nothing = [](const Args&...) { return Result(); };
    return nothing.List();
  }

  AdaptedEntry(Ref<Adapter> adapter, std::string_view kind) : m_adapter(std::move(adapter)), m_kind(kind) {}

  const Object* Identity() const override { return m_adapter.Get(); }

  Result Call(const Args&... args) override {
    Adapter& adapter = *m_adapter;
    if (adapter.OutlivedItsScripts(m_kind)) return Result();
    if (adapter.withSelf) return adapter.function.template Call<Result>(adapter.self, args...);
    return adapter.function.template Call<Result>(args...);
  }

 private:
  Ref<Adapter> m_adapter;
  std::string_view m_kind;
};

template <class K, class Entry = AdaptedEntry<typename K::Signature>>
inline constexpr CallbackKind KindOf{K::kName, Entry::kSignature, &Entry::Adapt, &Entry::DoNothing};

bool IsCallback(lua_State* L, int index, const CallbackKind& kind);
CallbackList CheckCallback(lua_State* L, int index, const CallbackKind& kind);
void PushCallback(lua_State* L, const CallbackKind& kind, const CallbackList& list);

/// Nil, a script function, or a callback object of exactly this kind.
template <class FunctionType, KindName Name>
struct Value<Callback<FunctionType, Name>> {
  using K = Callback<FunctionType, Name>;
  static_assert(!K::kName.empty(), "a callback that scripts can reach needs the name of its kind");

  static bool Is(lua_State* L, int index) { return IsCallback(L, index, KindOf<K>); }
  static K Check(lua_State* L, int index) { return K(CheckCallback(L, index, KindOf<K>)); }
  static void Push(lua_State* L, const K& callback) { PushCallback(L, KindOf<K>, callback.List()); }
};

/// Enters the kind among those offered, and puts its constructor at the path of its name.
void DeclareKind(State& state, const CallbackKind& kind);
/// Binds `Lib.Callback`.
void BindCallbackObject(State& state);

}  // namespace Bridge
