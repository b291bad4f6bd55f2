#pragma once

namespace Zarn {

/// Loads the package's start scene into the application, which starts the host up and runs the scripts' "Main".
/// False when that failed; the log says why.
bool LaunchGame();

}  // namespace Zarn
