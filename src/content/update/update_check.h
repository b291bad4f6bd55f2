#pragma once

#include <string>

namespace Zarn {

class Manifest;

/// Makes sure that an installed update holds what its manifest lists before its files become content: each listed
/// file that is there has the listed size, and the listed MD5 where the hash is one (32 hexadecimal digits); no other
/// file, nor any link, is there. A listed file may be absent, as is the archive that brought the others.
///
/// A check that passes is written down in `record` with the sizes and times of all the files and folders, so that later
/// checks of the same manifest hash nothing: they compare those, and refuse a file that has changed, come or gone
/// since. `manifest` is what the folder's manifest file holds. A file at fault is a `FaultyFile`.
void CheckUpdate(const std::string& folder, const std::string& manifestName, const Manifest& manifest,
                 const std::string& record);

}  // namespace Zarn
