#pragma once

struct lua_State;

namespace Bridge {

/// Opens the standard libraries as scripts get them: printing goes to the log and loading through the file loader, and
/// what could corrupt the process is guarded or left out.
void OpenStandardLibraries(lua_State* L);

/// For a function of the table on top of the stack that calls scripts back: recursion through it ends in a script error
/// before it uses up the machine's stack, which the interpreter does not watch.
void GuardRecursion(lua_State* L, const char* name);

/// Runs the scripts' finalisers that have come due. They wait for this or for `collectgarbage`; an error is logged.
void RunFinalisers(lua_State* L);

}  // namespace Bridge
