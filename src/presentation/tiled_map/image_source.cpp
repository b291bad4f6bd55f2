/*
 * Splits an image's source into a base folder and a path below it, from which asset and atlas
 * paths are put together.
 */
#include "presentation/tiled_map/image_source.h"

#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/base/text.h"

namespace Tamrel {

ImageSource::ImageSource(std::string_view mapFolder, std::string_view source) : m_stem(ReplaceAll(source, "\\", "/")) {
  // From "maps/world", "../tiles/grass.png" gives the base "maps/" and the stem "tiles/grass".
  for (; m_stem.starts_with("../") && !mapFolder.empty(); m_stem.erase(0, 3)) mapFolder = Files::Folder(mapFolder);
  if (m_stem.starts_with('/') || Contains("/" + m_stem + "/", "/../")) {
    Fail("the image \"{}\" lies outside the game's content", source);
  }
  if (!mapFolder.empty()) m_base = fmt::format("{}/", mapFolder);
  // Looks for the dot in the file name only, so one in a folder's name cuts nothing off.
  if (Contains(Files::Name(m_stem), ".")) m_stem.erase(m_stem.rfind('.'));
}

std::string ImageSource::AtlasPath() const {
  if (!Contains(m_stem, "/")) Fail("the tile image \"{}\" must lie in the folder of an atlas", m_stem);
  return m_base + m_stem.substr(0, m_stem.find('/'));
}

}  // namespace Tamrel
