#pragma once

#include "platform/base/enum_names.h"
#include "platform/bridge/proxies.h"
#include "platform/bridge/state.h"
#include "platform/bridge/values.h"

namespace Engine {
class AudioSource;
class Camera;
class Canvas;
class LayoutRect;
class SceneObject;
class Shader;
class Sprite;
class Texture;
class VideoClip;
}  // namespace Engine

namespace Bridge {

/// The engine's classes that scripts know as ones that no class derives from. A destroyed object pushed as one of
/// them stays an object to the scripts, the same value that they held; pushed as any other class, it is nil.
template <class T>
inline constexpr bool kSealed =
    std::same_as<T, Engine::AudioSource> || std::same_as<T, Engine::Camera> || std::same_as<T, Engine::Canvas> ||
    std::same_as<T, Engine::LayoutRect> || std::same_as<T, Engine::SceneObject> || std::same_as<T, Engine::Shader> ||
    std::same_as<T, Engine::Sprite> || std::same_as<T, Engine::Texture> || std::same_as<T, Engine::VideoClip>;

/// The living object of that class at `index`; null for any other value.
inline Object* FindObject(lua_State* L, int index, const Type& type) {
  Proxy* proxy = Proxy::At(L, index);
  if (!proxy || !proxy->type->IsA(type)) return nullptr;
  if (proxy->loose) [[unlikely]]
    State::Running().GetProxies().Pin(L, index, *proxy);
  return proxy->object;
}

/// Whether the value is nil or an object of that class, destroyed or not.
bool IsObjectOrNil(lua_State* L, int index, const Type& type);
/// Whether the value is a destroyed object of that class.
bool IsDestroyed(lua_State* L, int index, const Type& type);

/// Specialised for the class templates whose instances are bound when they are first needed.
template <class T>
struct BoundOnDemand {
  static void Bind(State&) {}
};

/// A parameter of type `T&` needs a living object.
template <ObjectClass T>
struct Value<T&> {
  static bool Is(lua_State* L, int index) { return FindObject(L, index, T::kType) != nullptr; }
  static T& Check(lua_State* L, int index) {
    Object* object = FindObject(L, index, T::kType);
    if (!object) RefuseValue(L, index, T::kType.Name());
    return static_cast<T&>(*object);
  }
};

/// What a bound member's parameter of type `T&` is given: nil and a destroyed object pass, as no object, and the member
/// refuses them only when it is called. Scripts may leave out what a member has no use for.
template <ObjectClass T>
class Needed {
 public:
  Needed(lua_State* L, int index, T* object) : m_lua(L), m_index(index), m_object(object) {}

  T& operator*() const {
    if (!m_object) [[unlikely]]
      RefuseMissingObject(m_lua, m_index, T::kType.Name());
    return *m_object;
  }
  operator T&() const { return **this; }

 private:
  lua_State* m_lua;
  int m_index;
  T* m_object;
};

/// Pointers, `Ref`s and `Handle`s take nil too, and a destroyed object as nil.
template <ObjectClass T>
struct Value<T*> {
  static bool Is(lua_State* L, int index) { return IsObjectOrNil(L, index, T::kType); }
  static T* Check(lua_State* L, int index) {
    Object* object = FindObject(L, index, T::kType);
    if (!object && !Is(L, index)) RefuseValue(L, index, T::kType.Name());
    return static_cast<T*>(object);
  }
  static void Push(lua_State* L, const T* object) {
    using Plain = std::remove_const_t<T>;
    BoundOnDemand<Plain>::Bind(State::Running());
    State::Running().GetProxies().Push(L, const_cast<Plain*>(object), kSealed<Plain>);
  }
};

template <ObjectClass T>
struct Value<Needed<T>> {
  static bool Is(lua_State* L, int index) { return Value<T*>::Is(L, index); }
  static Needed<T> Check(lua_State* L, int index) { return {L, index, Value<T*>::Check(L, index)}; }
};

template <class T>
struct Value<Ref<T>> : Value<T*> {
  static void Push(lua_State* L, const Ref<T>& object) { Value<T*>::Push(L, object.Get()); }
};

/// A handle to a destroyed object of a sealed class keeps it: given one, and once it has outlived its object, it reads
/// back as the value that the scripts hold for that object.
template <class T>
struct Value<Handle<T>> : Value<T*> {
  static Handle<T> Check(lua_State* L, int index) {
    if constexpr (kSealed<T>) {
      if (IsDestroyed(L, index, T::kType)) {
        return Handle<T>::Outliving(State::Running().GetProxies().Outlived(L, index, *Proxy::At(L, index)));
      }
    }
    return Value<T*>::Check(L, index);
  }
  static void Push(lua_State* L, const Handle<T>& object) {
    if constexpr (kSealed<T>) {
      if (Anchor* outlived = object.Outlived())
        return State::Running().GetProxies().PushOutlived(L, *outlived, T::kType);
    }
    Value<T*>::Push(L, object.Get());
  }
};

/// What `typeof(Class)` gives.
template <>
struct Value<const Type*> {
  static bool Is(lua_State* L, int index);
  static const Type* Check(lua_State* L, int index);
  static void Push(lua_State* L, const Type* type);
};

template <>
struct Value<const Type&> {
  static bool Is(lua_State* L, int index) { return !lua_isnil(L, index) && Value<const Type*>::Is(L, index); }
  static const Type& Check(lua_State* L, int index);
};

bool IsEnum(lua_State* L, int index, const EnumNames& names);
int CheckEnum(lua_State* L, int index, const EnumNames& names);
void PushEnum(lua_State* L, const EnumNames& names, int value);

/// An object of exactly that enumeration, never a number.
template <NamedEnum E>
struct Value<E> {
  // Described at start-up, so that `Lib.Enum` knows every enumeration that some binding uses.
  static inline const EnumNames& kNames = DescribeEnum(E());

  static bool Is(lua_State* L, int index) { return IsEnum(L, index, kNames); }
  static E Check(lua_State* L, int index) { return static_cast<E>(CheckEnum(L, index, kNames)); }
  static void Push(lua_State* L, E value) { PushEnum(L, kNames, static_cast<int>(value)); }
};

/// Binds `Lib.Object`, `Lib.Type`, `Lib.Enum`, `Lib.Int64` and `typeof`.
void BindValueObjects(State& state);

}  // namespace Bridge
