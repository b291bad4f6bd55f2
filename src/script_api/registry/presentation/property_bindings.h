#pragma once

#include "script_api/registry/wraps.h"

/// Begins the binding of a map, a layer or a tile with the reads of its custom properties.
template <class Owner>
Bridge::ClassBinding<Owner> BindPropertyOwner(State& state) {
  return state.Class<Owner>()
      .template Method<&Owner::GetPropertyAsString>("GetPropertyAsString")
      .template Method<&Owner::GetPropertyAsBoolean>("GetPropertyAsBoolean")
      .template Method<&Owner::GetPropertyAsInt>("GetPropertyAsInt")
      .template Method<&Owner::GetPropertyAsFloat>("GetPropertyAsFloat")
      .template Method<&Owner::HasProperty>("HasProperty")
      .template ReadOnly<&Owner::Properties>("Properties");
}
