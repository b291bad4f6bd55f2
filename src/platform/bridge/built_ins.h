#pragma once

namespace Bridge {

class State;

/// Gives a new interpreter the module `Lib`, `typeof` and the classes of vectors, colours and rectangles.
void OpenBuiltIns(State& state);

}  // namespace Bridge
