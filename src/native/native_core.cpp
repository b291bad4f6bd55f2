#include "native/native_core.h"

#include <cstdlib>

#include "platform/engine/scene/application.h"
#include "platform/engine/scene/service.h"

namespace Zarn {

CDictionary* NativeHelper::ToDictionary(const Ref<StringMap>& map) {
  if (!map) return nullptr;
  CDictionary* dictionary = DictionaryMake();
  for (const auto& [key, value] : map->Entries()) DictionaryAdd(dictionary, key, value);
  return dictionary;
}

Ref<StringMap> NativeHelper::ParseDictionary(CDictionary* dictionary) {
  const auto map = New<StringMap>();
  if (!dictionary) return map;
  void* iterator = CORE(CDictionayAllKeys)(dictionary);
  while (CORE(CDictionayHasNext)(dictionary, iterator) == 1) {
    void* key = CORE(CDictionayNextKey)(dictionary, iterator);
    std::string name = CORE(Safe2String)(key).value_or("");
    map->Set(std::move(name), CORE(CDictionayNextStringValue)(dictionary, iterator, key).value_or(""));
  }
  return map;
}

CDictionary* NativeHelper::DictionaryMake() { return CORE(CDictionaryMake)(); }

void NativeHelper::DictionaryAdd(CDictionary* dictionary, CoreText key, CoreText value) {
  CORE(CDictionaryAdd)(dictionary, key, value);
}

namespace NativeCore {
namespace {

struct Attachment {
  Attachment() {
    if (CORE(CCoreAttach).Exists()) CORE(CCoreAttach)(Engine::Application::Get().Options().dataFolder);
  }
  void Stop() {
    if (CORE(CCoreDetach).Exists()) CORE(CCoreDetach)();
  }
};

}  // namespace

SharedLibrary& Library() {
  static constinit SharedLibrary library("zarncore");
  return library;
}

void Attach() { Engine::Service<Attachment>(); }

void CallActivityMethod(const std::string& methodName) {
  if (CORE(CCoreCallActivityMethod).Exists()) CORE(CCoreCallActivityMethod)(methodName);
}

OptionalText Copy(const char* text) { return text ? OptionalText(EncodeUtf8(DecodeUtf8(text))) : std::nullopt; }

OptionalText Take(char* text) {
  OptionalText copy = Copy(text);
  std::free(text);
  return copy;
}

}  // namespace NativeCore
}  // namespace Zarn
