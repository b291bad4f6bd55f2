#pragma once

namespace Zarn::BorderManager {

/// Tells the platform's border manager the screen's size and the interface root's reference resolution.
void Init();

}  // namespace Zarn::BorderManager
