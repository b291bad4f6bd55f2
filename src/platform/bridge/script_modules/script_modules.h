#pragma once

namespace Bridge {

class State;

/// Lets scripts require "pb", "struct", "lpeg", "socket.core", "mime.core", "cjson" and "cjson.safe".
void OpenScriptModules(State& state);

}  // namespace Bridge
