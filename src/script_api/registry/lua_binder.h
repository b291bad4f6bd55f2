#pragma once

namespace Bridge {
class State;
}

/// The registry of script modules.
class LuaBinder {
 public:
  /// Builds the whole tree of modules in a new interpreter, and logs how long that took.
  static void Bind(Bridge::State& state);
};
