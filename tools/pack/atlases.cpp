/*
 * Packs the images of each folder that holds a ".atlas" file into one sheet. The images and their
 * option files are taken out of the file map, sorted by height, laid out in rows and drawn. A PNG,
 * its import options with the sprite rectangles, and a template that lists the sprites take their
 * place. Arranging writes the positions into the pictures, and both the drawing and the sprite
 * list read them from there, so it must come first.
 */
#include "pack/atlases.h"

#include <fmt/format.h>

#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/engine/assets/importer.h"
#include "platform/engine/render/image_codec.h"
#include "platform/engine/render/texture.h"

namespace Pack {
namespace {

using Engine::Bitmap;

/// Each picture's edge is repeated this far around it, so that filtering never reaches a neighbour.
constexpr int kMargin = 2;

struct Picture {
  std::string name;
  Bitmap bitmap;
  // Either empty or ending in a comma, so it can stand directly before another JSON member.
  std::string options;
  // The lower left corner of the picture itself in the sheet, inside its margin.
  int x = 0, y = 0;
};

/// Takes a file of options out of `files`, and gives its members as text, each with a comma behind it.
std::string TakeOptions(GameFiles& files, const std::string& path, const std::string& root) {
  const auto file = files.extract(path);
  // A missing file and a blank one both mean no options.
  if (!file || Trim(AsText(file.mapped())).empty()) return {};
  return Concerning(Files::Join(root, path), [&] {
    std::string members;
    for (const auto& [key, value] : Json::Parse(AsText(file.mapped())).Members()) {
      members += fmt::format("{}: {}, ", Quote(key), value.Dump());
    }
    return members;
  });
}

std::vector<Picture> TakePictures(GameFiles& files, const std::string& folder, const std::string& root) {
  // The paths are gathered first because taking files out would disturb a loop over the map.
  std::vector<std::string> paths;
  for (const auto& [path, content] : files) {
    if (Files::Folder(path) == folder && Engine::Importer::Of(path).Makes(Engine::Texture::kType) &&
        !Files::Name(path).starts_with('.')) {
      paths.push_back(path);
    }
  }
  std::vector<Picture> pictures;
  for (const std::string& path : paths) {
    std::string options = TakeOptions(files, path + ".import", root);
    Concerning(Files::Join(root, path), [&] {
      const std::string name(Engine::WithoutExtension(Files::Name(path)));
      const auto lowerName = [](const Picture& picture) { return ToLower(picture.name); };
      // Names are compared without extension or case, so "A.png" and "a.jpg" clash: both would
      // become the same sprite.
      if (std::ranges::count(pictures, ToLower(name), lowerName)) Fail("the atlas has another image of this name");
      pictures.push_back({name, Engine::DecodeImage(files.extract(path).mapped()), std::move(options)});
    });
  }
  return pictures;
}

/// Puts the pictures in rows from the bottom up, and gives the height that they take.
int Arrange(std::vector<Picture>& pictures, int width) {
  int x = 0, y = 0, top = 0;
  for (Picture& picture : pictures) {
    const int taken = picture.bitmap.width + 2 * kMargin;
    // A picture wider than the sheet gives a height that no width can match, which makes the
    // caller try a larger one.
    if (taken > width) return std::numeric_limits<int>::max();
    if (x + taken > width) {
      x = 0;
      // `top` is the highest edge so far, margins included, so a new row clears all pictures below
      // it.
      y = top;
    }
    picture.x = std::exchange(x, x + taken) + kMargin;
    picture.y = y + kMargin;
    top = std::max(top, y + picture.bitmap.height + 2 * kMargin);
  }
  return top;
}

Bitmap DrawSheet(std::vector<Picture>& pictures) {
  if (pictures.empty()) Fail("the atlas has no images");
  // With the tallest first, a row wastes little height. The stable sort keeps pictures of equal
  // height in their given order.
  std::ranges::stable_sort(pictures, std::greater(), [](const Picture& picture) { return picture.bitmap.height; });
  int width = 16;
  // Doubles the width until the rows are no higher than it. A single picture of 20 by 10 takes 24
  // by 14 with margins: 16 is too narrow, 32 fits, and the sheet becomes 32 by 14.
  while (Arrange(pictures, width) > width) {
    if (width >= Bitmap::kMaxSide) Fail("the images do not fit into {0} x {0} pixels", Bitmap::kMaxSide);
    width *= 2;
  }
  Bitmap sheet(width, Arrange(pictures, width));
  // The names bind by the order of the fields in Picture, so that order must not change alone.
  for (const auto& [name, bitmap, options, left, bottom] : pictures) {
    // Runs over the margin too, where clamping repeats the nearest edge pixel: x of -2 and -1 both
    // read column 0.
    for (int y = -kMargin; y < bitmap.height + kMargin; ++y) {
      for (int x = -kMargin; x < bitmap.width + kMargin; ++x) {
        sheet.Set(left + x, bottom + y,
                  bitmap.At(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1)));
      }
    }
  }
  return sheet;
}

void MergeAtlas(GameFiles& files, const std::string& folder, const std::string& root) {
  // Also removes the marker file, so it does not remain among the game's files.
  const std::string textureOptions = TakeOptions(files, folder + "/.atlas", root);
  std::vector<Picture> pictures = TakePictures(files, folder, root);
  const Bitmap sheet = Concerning(Files::Join(root, folder), [&] { return DrawSheet(pictures); });

  std::vector<std::string> sprites, spriteList;
  for (const auto& [name, bitmap, options, x, y] : pictures) {
    // A 20 by 10 picture "a" alone in the sheet gives "a": {"rect": [2, 2, 20, 10]}. The margin
    // stays outside the rectangle.
    sprites.push_back(
        fmt::format(R"({}: {{{}"rect": [{}, {}, {}, {}]}})", Quote(name), options, x, y, bitmap.width, bitmap.height));
    spriteList.push_back(fmt::format(R"({{"name": {}, "sprite": {}}})", Quote(name), Quote(folder + "/" + name)));
  }
  const auto add = [&](const std::string& path, Bytes content) {
    // An existing file is never replaced: emplace leaves it as it is, and the merge fails.
    if (!files.emplace(path, std::move(content)).second) Fail("{}: an atlas needs this path", Files::Join(root, path));
  };
  add(folder + ".png", Engine::EncodePng(sheet));
  add(folder + ".png.import",
      ToBytes(fmt::format(R"({{{}"sprites": {{{}}}}})", textureOptions, fmt::join(sprites, ", "))));
  add(folder + "!Altas.template",
      ToBytes(fmt::format(R"({{"components": [{{"type": "SpritesContainer", "spriteList": [{}]}}]}})",
                          fmt::join(spriteList, ", "))));
}

}  // namespace

void MergeAtlases(GameFiles& files, const std::string& root) {
  // Outer folders first, or one would take in the sheet of a folder inside it.
  std::vector<std::string> folders;
  for (const auto& [path, content] : files) {
    // Copies of the folder names are kept, since merging removes the very entries they were read
    // from.
    if (path.ends_with("/.atlas")) folders.emplace_back(Files::Folder(path));
  }
  // A folder's name sorts before the names of those inside it, as "a" does before "a/b".
  std::ranges::sort(folders);
  for (const std::string& folder : folders) MergeAtlas(files, folder, root);
}

}  // namespace Pack
