#pragma once

namespace Bridge {

class State;

/// Gives a new interpreter the module `Lib`, `print`, `typeof` and the loading of scripts through its file loader, and
/// takes from the standard libraries what would let a script corrupt the process.
void OpenBuiltIns(State& state);

}  // namespace Bridge
