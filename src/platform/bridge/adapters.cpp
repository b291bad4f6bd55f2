/*
 * Keeps one adapter for each combination of function, self table and `withSelf`, so that the same
 * script function meets the same adapter again and can be recognised, for instance for removal.
 * `Obtain` finds or makes one and checks its signature, and `Collect` drops those that are no
 * longer in use.
 */
#include "platform/bridge/adapters.h"

#include <algorithm>

#include "platform/base/failure.h"
#include "platform/base/log.h"

namespace Bridge {
namespace {

// Only the table itself holds it, or a script has destroyed it.
bool IsUnused(const Ref<Adapter>& adapter) { return adapter->ReferenceCount() == 1 || !adapter->function; }

// An object parameter may be given a derived class: a function that serves a callback with a
// `Graphic` also fits one with an `Image`, but not the reverse. Plain values must match exactly.
bool Accepts(const Signature::Parameter& entry, const Signature::Parameter& given) {
  return entry.object ? given.object && given.object->IsA(*entry.object) : *entry.value == *given.value;
}

void CheckFits(const Signature& entry, const Signature& wanted) {
  const char* fault = nullptr;
  if (*entry.result != *wanted.result) {
    fault = "method return type is incompatible";
  } else if (entry.parameters.size() != wanted.parameters.size()) {
    fault = "method argument length mismatch";
  } else if (!std::ranges::equal(entry.parameters, wanted.parameters, Accepts)) {
    fault = "method arguments are incompatible";
  }
  if (fault) Fail("{}: the function already serves a callback with another signature; wrap it in a new one", fault);
}

}  // namespace

bool Adapter::OutlivedItsScripts(std::string_view kind) {
  // A function that was set and is now empty has lost its scripts; one that was never set does not
  // count. The warning comes once per adapter.
  if (function || !function.WasSet()) return false;
  if (!std::exchange(m_dropped, true)) {
    Log::Warning("A callback of closed scripts is dropped, as are its later calls: {}", kind);
  }
  return true;
}

// Null when the entry's identity is something other than an adapter.
const Adapter* AdapterOf(const CallbackEntry& entry) { return dynamic_cast<const Adapter*>(entry.Identity()); }

const Adapters::Factory& Adapters::GetFactory() const {
  if (!m_factory.create) Fail("no callback kinds have been registered");
  return m_factory;
}

Ref<Adapter> Adapters::Obtain(const Function& function, const Table& self, bool withSelf, const Signature& signature) {
  // A new key starts with a null reference, filled in below. An unused adapter is replaced, so its
  // old signature no longer binds the function.
  Ref<Adapter>& adapter = m_adapters[{function.Identity(), self.Identity(), withSelf}];
  if (!adapter || IsUnused(adapter)) adapter = New<Adapter>(function, self, withSelf, signature);
  CheckFits(*adapter->signature, signature);
  return adapter;
}

void Adapters::Collect() {
  std::erase_if(m_adapters, [](const auto& entry) { return IsUnused(entry.second); });
}

}  // namespace Bridge
