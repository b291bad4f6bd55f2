#pragma once

#include "pack/game_files.h"

namespace Pack {

/// Replaces the images of each folder that holds a file ".atlas" by one sheet under the folder's path, and adds the
/// folder's "!Altas" template. `root` names the files in messages.
void MergeAtlases(GameFiles& files, const std::string& root);

}  // namespace Pack
