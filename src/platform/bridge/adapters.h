#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "platform/bridge/callback_kind.h"

namespace Bridge {

/// The adapters of one interpreter, and the kinds that its bindings have offered.
class Adapters {
 public:
  /// How script functions become callbacks and leave them again. The host installs its table of kinds here.
  struct Factory {
    CallbackList (*create)(const CallbackKind& kind, const Function& function, const Table& self, bool withSelf);
    CallbackList (*removeFunction)(const CallbackList& from, const Function& function);
    CallbackList (*removeCallback)(const CallbackList& from, const CallbackList& callback);
  };

  void Install(const Factory& factory) { m_factory = factory; }
  /// A failure before one is installed.
  const Factory& GetFactory() const;

  void Declare(const CallbackKind& kind) { m_declared.push_back(&kind); }
  const std::vector<const CallbackKind*>& Declared() const { return m_declared; }

  /// The adapter that callbacks of this function use already, or else a new one. A failure when the one in use was
  /// made for a kind that `signature` does not fit.
  Ref<Adapter> Obtain(const Function& function, const Table& self, bool withSelf, const Signature& signature);
  /// Forgets the adapters that no callback uses any more, and so releases their functions.
  void Collect();

 private:
  Factory m_factory{};
  std::vector<const CallbackKind*> m_declared;
  std::map<std::tuple<const void*, const void*, bool>, Ref<Adapter>> m_adapters;
};

}  // namespace Bridge
