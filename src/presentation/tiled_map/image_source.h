#pragma once

#include <string>
#include <string_view>

namespace Tamrel {

/// The "source" of an image in a map file, as an asset path.
class ImageSource {
 public:
  /// Each leading "../" climbs one folder from the map's. Climbing out of the content, or ".." further on, is a
  /// failure.
  ImageSource(std::string_view mapFolder, std::string_view source);

  std::string Path() const { return m_base + m_stem; }
  /// The first folder that the source goes down into, which is taken for its atlas. A failure when there is none.
  std::string AtlasPath() const;

 private:
  /// Empty, or ending in "/".
  std::string m_base;
  /// The rest, without the extension.
  std::string m_stem;
};

}  // namespace Tamrel
