#pragma once

/// A failure when this thread's calls have gone much deeper than anything sound does. For recursion whose depth a
/// script or a download decides, and which would otherwise end by overflowing the machine's stack.
void CheckStackRoom();
