/*
 * Connects script functions with native callback lists. `Init` records the kinds declared to the
 * interpreter's adapters and installs the create and remove functions there.
 */
#include "script_api/callbacks/delegate_factory.h"

#include <unordered_set>

#include "platform/base/failure.h"
#include "platform/bridge/adapters.h"
#include "platform/bridge/state.h"
#include "platform/engine/scene/service.h"

namespace {

struct Kinds {
  std::unordered_set<const Bridge::CallbackKind*> dict;
};

}  // namespace

void DelegateFactory::Init(Bridge::State& state) {
  Bridge::Adapters& adapters = state.GetAdapters();
  // Kinds are known by address, not by name. A further call replaces the former set.
  Engine::Service<Kinds>().dict = {adapters.Declared().begin(), adapters.Declared().end()};
  adapters.Install({CreateDelegate, RemoveDelegate, RemoveDelegate});
}

CallbackList DelegateFactory::CreateDelegate(const Bridge::CallbackKind& kind, const Bridge::Function& func,
                                             const Bridge::Table& self, bool withSelf) {
  // Checked before the function, so an unknown kind fails even when there is no function to adapt.
  if (!Engine::Service<Kinds>().dict.contains(&kind)) Fail("Delegate {} not register", kind.name);
  if (!func) return kind.doNothing();
  return kind.adapt(Bridge::State::Get().GetAdapters().Obtain(func, self, withSelf, kind.signature), kind.name);
}

CallbackList DelegateFactory::RemoveDelegate(const CallbackList& obj, const Bridge::Function& func) {
  for (const auto& entry : obj.Entries()) {
    // Entries that did not come from a script function have no adapter and are passed over. The
    // match looks at the function alone, not at `self`; without a match the list comes back as it
    // was.
    const Bridge::Adapter* adapter = Bridge::AdapterOf(*entry);
    if (adapter && func && adapter->function == func) return obj.Without(CallbackList(entry));
  }
  return obj;
}

CallbackList DelegateFactory::RemoveDelegate(const CallbackList& obj, const CallbackList& dg) {
  return obj.Without(dg);
}
