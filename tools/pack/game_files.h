#pragma once

#include <map>
#include <string>

#include "platform/base/bytes.h"

namespace Pack {

/// The content of each file by its relative path.
using GameFiles = std::map<std::string, Bytes>;

/// What the packer adds to a game that lacks it.
GameFiles StockFiles();
/// The settings and the four folders of a game; whatever else lies beside them is not read.
GameFiles ReadGameFolder(const std::string& folder);

/// Takes out the files below a folder, and gives them by their paths inside it.
GameFiles TakeFolder(GameFiles& files, const std::string& folder);

/// Files that are compressed already, or are played straight from the archive, are stored as they are.
Bytes Zip(GameFiles files);

/// `text` as a JSON string.
std::string Quote(std::string_view text);

}  // namespace Pack
