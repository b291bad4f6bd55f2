#pragma once

#include <chrono>
#include <optional>
#include <string>

// The processes that the browser starts, seen from the host. They hold back the stop signals (see HeldSignals), so
// that only the host hears a Ctrl-C, and the host ends them.

namespace Web {

/// However they hang, the check of the sandbox and the end of WebKit's processes hold up the game no longer.
constexpr auto kLongestWait = std::chrono::seconds(5);

/// The first line of what the program wrote to its standard error when it failed, or why it could not run. It runs in
/// a process group of its own, so that all it starts ends with it, and within `kLongestWait`.
std::optional<std::string> WhyFails(const char* const command[]);

/// Notes WebKit's processes and all they have started, as one of them is about to be ended: the rest, which end with
/// it, are then no longer the host's to find.
void NoteWebKitsProcesses();
/// Ends WebKit's processes, some of which would last until the host has gone, and waits for them and all noted.
void EndWebKitsProcesses();

}  // namespace Web
