#pragma once

#include <functional>
#include <string>

namespace Zarn {

class Manifest;

/// The full path of the file that the content below an update gives for a relative path, empty when it has none.
using ContentBelow = std::function<std::string(const std::string& path)>;

/// Makes sure that an installed update holds what its manifest lists before its files become content: each listed
/// file that is there has the listed size, and the listed MD5 where the hash is one (32 hexadecimal digits); no other
/// file, nor any link, is there. A listed file may be absent only where `below` has no file of its path, as for the
/// archive that brought the others, or has it as listed.
///
/// A check that passes is written down in `record` with the sizes and times of all the files and folders, so that later
/// checks of the same manifest hash nothing: they compare those, and refuse a file that has changed, come or gone
/// since. A record that cannot be read or is not whole counts as none. `manifest` is what the folder's manifest file
/// holds. A file at fault is a `FaultyFile`.
void CheckUpdate(const std::string& folder, const std::string& manifestName, const Manifest& manifest,
                 const std::string& record, const ContentBelow& below);

}  // namespace Zarn
