#pragma once

#include <span>
#include <typeinfo>

#include "platform/base/callback.h"
#include "platform/bridge/reference.h"

namespace Bridge {

/// The result and the parameters of a kind, for telling whether one adapter can serve two kinds.
struct Signature {
  struct Parameter {
    const std::type_info* value;
    /// The class of an object, however it is held; else null.
    const Type* object;
  };

  const std::type_info* result;
  std::span<const Parameter> parameters;
};

/// Stands for one script function, with or without a self table, in every callback that is made from it.
class Adapter : public Object {
 public:
  Adapter(Function called, Table first, bool passSelf, const Signature& madeFor)
      : function(std::move(called)), self(std::move(first)), withSelf(passSelf), signature(&madeFor) {}

  /// Whether the interpreter of the function has been closed, as a restart of the scripts does. Host objects that
  /// outlive it may still raise its callbacks, which nothing can hear: they are dropped, and the first says so.
  bool OutlivedItsScripts(std::string_view kind);

  Function function;
  Table self;
  const bool withSelf;
  const Signature* const signature;

 private:
  bool m_dropped = false;
};

/// A callback type for which a script function can stand in. `KindOf<K>` (callback_values.h) makes it from the type.
struct CallbackKind {
  std::string_view name;
  const Signature& signature;
  /// A callback of this kind that calls the adapter's function.
  CallbackList (*adapt)(Ref<Adapter> adapter, std::string_view kind);
  /// The one callback of this kind that does nothing, and yet counts as set.
  const CallbackList& (*doNothing)();
};

/// A callback in the hands of a script.
class CallbackObject : public Object {
  OBJECT(Object, "Lib.Callback");

  CallbackObject(const CallbackKind& ofKind, CallbackList entries) : kind(ofKind), list(std::move(entries)) {}
  std::string ToString() const override { return std::string(kind.name); }

  const CallbackKind& kind;
  const CallbackList list;
};

/// The adapter behind an entry; null for an entry of the host's own.
const Adapter* AdapterOf(const CallbackEntry& entry);

}  // namespace Bridge
