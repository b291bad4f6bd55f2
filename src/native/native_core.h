#pragma once

#include <zarncore.h>

#include <concepts>

#include "platform/base/callback.h"
#include "platform/base/collections.h"
#include "platform/base/shared_library.h"
#include "platform/base/text.h"

/// An entry of the native core, to be called with the host's own types: `CORE(CAccountGetOtherInfo)(key)`.
/// Its signature is the one in zarncore.h. A missing library or entry is a failure that names the entry.
#define CORE(entry) (::Zarn::NativeCore::Entry<decltype(::entry), #entry>{})

namespace Zarn {

/// A text for the core; an absent one passes as a null pointer.
using CoreText = const OptionalText&;
using CoreMap = const Ref<StringMap>&;

/// String maps as the core's dictionaries.
struct NativeHelper {
  /// Null for no map. The entry that is given the dictionary frees it.
  static CDictionary* ToDictionary(const Ref<StringMap>& map);
  /// An absent key or value reads as empty, and no dictionary as an empty map.
  static Ref<StringMap> ParseDictionary(CDictionary* dictionary);

  static CDictionary* DictionaryMake();
  static void DictionaryAdd(CDictionary* dictionary, CoreText key, CoreText value);
};

/// The crossing into "libzarncore.so". Texts are made valid UTF-8 in both directions.
namespace NativeCore {

SharedLibrary& Library();
/// Tells the core of the application, once; it is told of the application's end too.
void Attach();
/// Calls a method of the current activity, on a platform that has one.
void CallActivityMethod(const std::string& methodName);

/// A copy of a text that stays the core's.
OptionalText Copy(const char* text);
/// A copy of a text result, which is freed.
OptionalText Take(char* text);

/// A text argument, valid to the end of the call.
class TextArgument {
 public:
  explicit TextArgument(const OptionalText& text) : m_text(Copy(text ? text->c_str() : nullptr)) {}
  operator const char*() const { return m_text ? m_text->c_str() : nullptr; }

 private:
  OptionalText m_text;
};

template <class Parameter, class Value>
auto ToArgument(const Value& value) {
  if constexpr (std::same_as<Parameter, const char*>) {
    return TextArgument(value);
  } else if constexpr (std::same_as<Parameter, CDictionary*> && !std::is_pointer_v<Value>) {
    return NativeHelper::ToDictionary(value);
  } else {
    return Parameter{value};
  }
}

template <class Signature, KindName Name>
struct Entry;

template <class Result, class... Parameters, KindName Name>
struct Entry<Result(Parameters...), Name> {
  template <class... Values>
  auto operator()(const Values&... values) const {
    static const LibraryEntry<Result(Parameters...)> entry{Library(), Name.text};
    if constexpr (std::same_as<Result, char*>) {
      return Take(entry(ToArgument<Parameters>(values)...));
    } else {
      return entry(ToArgument<Parameters>(values)...);
    }
  }

  bool Exists() const { return Library().Has(Name.text); }
};

}  // namespace NativeCore
}  // namespace Zarn
