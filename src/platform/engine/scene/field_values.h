/*
 * Selects at compile time, from a field's type, how its value is read from JSON, copied, and
 * turned into numbers for animation. The FieldValue specializations call each other for nested
 * types, and turn to Loading or Copying wherever a value refers to another object. FieldNumbers
 * packs a value into at most four floats; a kCount of 0 marks a type that cannot be animated.
 */
#pragma once

#include <optional>

#include "platform/base/enum_names.h"
#include "platform/base/numbers.h"
#include "platform/engine/scene/stored_type.h"

namespace Engine {

/// How a stored field of type `V` is loaded and copied. Beyond the types below, a value type can be stored when it has
/// a `static V FromJson(const Json&)`.
template <class V>
struct FieldValue {
  // Only the matching branch is compiled for a given V, so a type needs FromJson only when it
  // falls through to the last one.
  static V Load(const Json& json, const Loading&) {
    if constexpr (std::same_as<V, bool>)
      return json.Bool();
    else if constexpr (std::same_as<V, int>)
      return json.Int();
    else if constexpr (std::same_as<V, float>)
      return json.Float();
    else if constexpr (std::same_as<V, std::string> || std::same_as<V, std::optional<std::string>>)
      return json.Text();
    else if constexpr (std::same_as<V, Vector2>)
      return json.ToVector2();
    else if constexpr (std::same_as<V, Vector3>)
      return json.ToVector3();
    else if constexpr (std::same_as<V, Vector4>)
      return json.ToVector4();
    else if constexpr (std::same_as<V, Color>)
      return json.ToColor();
    else if constexpr (std::same_as<V, Rect>)
      return json.ToRect();
    else if constexpr (NamedEnum<V>)
      return static_cast<V>(DescribeEnum(V()).ValueOf(json.Text()));
    else
      return V::FromJson(json);
  }
  // Nothing inside the value is remapped, so a type that holds handles needs a specialization of
  // its own.
  static V Copy(const V& value, const Copying&) { return value; }
};

template <class Element>
struct FieldValue<std::vector<Element>> {
  static std::vector<Element> Load(const Json& json, const Loading& loading) {
    std::vector<Element> elements;
    for (const Json& element : json.Elements()) elements.push_back(FieldValue<Element>::Load(element, loading));
    return elements;
  }
  static std::vector<Element> Copy(const std::vector<Element>& originals, const Copying& copying) {
    std::vector<Element> elements;
    // Going element by element matters: a vector of handles is remapped and a vector of records
    // gets new records, where copying the whole vector would share them with the original.
    for (const Element& original : originals) elements.push_back(FieldValue<Element>::Copy(original, copying));
    return elements;
  }
};

/// A scene object or a component; see `Loading::Reference`.
template <class T>
struct FieldValue<Handle<T>> {
  static_assert(std::same_as<T, SceneObject> || std::derived_from<T, Component>, "an asset is held by a Ref");
  static Handle<T> Load(const Json& json, const Loading& loading) {
    // The cast is unchecked, so it relies on T::kType, passed along here, to keep Reference to
    // objects of that type.
    return static_cast<T*>(loading.Reference(T::kType, json));
  }
  // Copied as it is, a handle would leave the new tree pointing into the original one.
  static Handle<T> Copy(const Handle<T>& value, const Copying& copying) { return copying.Remap(value.Get()); }
};

/// An asset, written as its path. Copies share it.
template <std::derived_from<Asset> T>
struct FieldValue<Ref<T>> {
  static Ref<T> Load(const Json& json, const Loading& loading) {
    // If AssetAt returns a temporary, it lasts until the end of this statement, so the new Ref
    // takes hold before the old one lets go.
    return static_cast<T*>(loading.AssetAt(T::kType, json).Get());
  }
  static Ref<T> Copy(const Ref<T>& value, const Copying&) { return value; }
};

/// A record: a plain object of a stored type, written in place. Each copy has its own.
template <class T>
requires(!std::derived_from<T, EngineObject>) struct FieldValue<Ref<T>> {
  static Ref<T> Load(const Json& json, const Loading& loading) {
    auto record = New<T>();
    // The cast to Object* comes before the pointer turns into void*, because the accessors in
    // fields.h cast it back through Object. A T* passed directly could carry a different address.
    StoredType::Of(T::kType).GetFields().Load(static_cast<Object*>(record.Get()), json, loading);
    return record;
  }
  static Ref<T> Copy(const Ref<T>& original, const Copying& copying) {
    if (!original) return nullptr;
    // Uses the type of the record itself rather than T, so a record of a derived class is copied
    // whole, with its additional fields.
    const StoredType& stored = StoredType::Of(original->GetType());
    const Ref<Object> record = stored.Create();
    stored.GetFields().Copy(static_cast<Object*>(original.Get()), record.Get(), copying);
    return static_cast<T*>(record.Get());
  }
};

/// A value as the numbers that an animation drives.
template <class V>
struct FieldNumbers {
  // There is no Make here: callers test kCount before they use it.
  static constexpr int kCount = 0;
  static Vector4 Of(const V&) { return {}; }
};

template <class V>
requires std::is_arithmetic_v<V>
struct FieldNumbers<V> {
  static constexpr int kCount = 1;
  static Vector4 Of(V value) { return {static_cast<float>(value), 0, 0, 0}; }
  static V Make(Vector4 numbers) {
    // Whole numbers and bools are rounded, not truncated: 2.6 becomes 3, and a bool turns true at
    // 0.6 but stays false at 0.4.
    if constexpr (std::same_as<V, float>)
      return numbers.x;
    else
      return static_cast<V>(RoundToInt(numbers.x));
  }
};

template <int Count>
struct FieldNumbers<glm::vec<Count, float>> {
  static constexpr int kCount = Count;
  static Vector4 Of(const glm::vec<Count, float>& value) {
    Vector4 numbers(0);
    // Components beyond Count stay 0, so a two-part (3, 4) becomes (3, 4, 0, 0); Make drops them
    // again.
    for (int i = 0; i < Count; ++i) numbers[i] = value[i];
    return numbers;
  }
  static glm::vec<Count, float> Make(Vector4 numbers) { return numbers; }
};

template <>
struct FieldNumbers<Color> {
  static constexpr int kCount = 4;
  static Vector4 Of(const Color& color) { return {color.r, color.g, color.b, color.a}; }
  static Color Make(Vector4 numbers) { return {numbers.x, numbers.y, numbers.z, numbers.w}; }
};

}  // namespace Engine
