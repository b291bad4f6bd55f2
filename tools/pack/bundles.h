#pragma once

#include "pack/game_files.h"

namespace Pack {

/// One bundle of `files`, with each "<file>.import" as the options of its file. `folder` names them in messages.
Bytes MakeBundle(GameFiles files, const std::string& folder);

/// The bundles of a game's "bundles" folder and their manifest, by their paths below "assetbundle". It loads each to
/// find its faults and its dependencies.
GameFiles MakeBundles(GameFiles files, const std::string& folder);

}  // namespace Pack
