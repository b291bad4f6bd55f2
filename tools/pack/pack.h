#pragma once

#include <string>

namespace Pack {

/// Makes a package of a game folder; the same folder gives the same bytes. Every asset and scene is loaded on the way,
/// in an application of the packer's own, so no other may exist. A failure names the file at fault and leaves `outZip`
/// as it was.
void PackGame(const std::string& gameFolder, const std::string& outZip);

}  // namespace Pack
