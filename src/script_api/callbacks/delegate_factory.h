#pragma once

#include "platform/bridge/callback_kind.h"

/// The table of callback kinds: it turns script functions into callbacks of those kinds, and takes them out again.
/// What each kind needs of its own (its adapter, check, push and do-nothing callback) is made from its signature by
/// `Bridge::KindOf`.
class DelegateFactory {
 public:
  /// Fills the table with the kinds that the bindings have offered to this interpreter, and installs it there.
  static void Init(Bridge::State& state);

  /// An absent function gives the kind's do-nothing callback. With `withSelf`, `self` is passed first in every call,
  /// as nil if it is absent. A failure for a kind that is not in the table.
  static CallbackList CreateDelegate(const Bridge::CallbackKind& kind, const Bridge::Function& func,
                                     const Bridge::Table& self = {}, bool withSelf = false);

  /// Each removes the first match only. The function lives on for as long as any other callback uses it.
  static CallbackList RemoveDelegate(const CallbackList& obj, const Bridge::Function& func);
  static CallbackList RemoveDelegate(const CallbackList& obj, const CallbackList& dg);
};
