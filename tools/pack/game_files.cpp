/*
 * Reads a game folder into a map from relative path to content, takes single folders out of that
 * map and writes maps as archives. The map is sorted, which lets TakeFolder find a folder's files
 * side by side and fixes the order in which Zip adds entries.
 */
#include "pack/game_files.h"

#include <filesystem>
#include <set>

#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/base/zip_writer.h"
#include "platform/engine/assets/importer.h"
#include "platform/engine/assets/package.h"

namespace Pack {

GameFiles ReadGameFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  if (!Files::IsFolder(folder)) Fail("there is no folder {}", folder);
  GameFiles files;
  const auto read = [&](const fs::path& path) { files[path.lexically_relative(folder)] = Files::Read(path); };
  // Missing settings are no failure here; their key is just absent.
  if (const std::string settings = Files::Join(folder, Engine::Package::kSettings); Files::IsFile(settings))
    read(settings);
  for (const char* name : {"assets", "bundles", "resources", "scenes"}) {
    const std::string path = Files::Join(folder, name);
    if (!Files::IsFolder(path)) continue;
    Concerning(path, [&] {
      for (const auto& entry :
           fs::recursive_directory_iterator(path, fs::directory_options::follow_directory_symlink)) {
        if (entry.is_regular_file()) read(entry.path());
      }
    });
  }
  return files;
}

GameFiles TakeFolder(GameFiles& files, const std::string& folder) {
  const std::string prefix = folder + "/";
  GameFiles taken;
  // The slash in the prefix keeps "bundles2/a" out of "bundles". The loop has no step of its own
  // because erase gives the next file.
  for (auto file = files.lower_bound(prefix); file != files.end() && file->first.starts_with(prefix);) {
    taken[file->first.substr(prefix.size())] = std::move(file->second);
    file = files.erase(file);
  }
  return taken;
}

Bytes Zip(GameFiles files) {
  // A bundle has no extension.
  static const std::set<std::string> kStoredKinds = {"",     ".bundle", ".gif", ".jpeg", ".jpg",  ".mkv", ".mov",
                                                     ".mp3", ".mp4",    ".ogg", ".png",  ".webm", ".zip"};
  constexpr std::size_t kWorthCompressing = 512;
  ZipWriter archive;
  for (auto& [path, content] : files) {
    // Small content is stored whatever its kind: 511 bytes of ".txt" are stored, 512 are
    // compressed.
    const bool stored = content.size() < kWorthCompressing || kStoredKinds.contains(Engine::ExtensionOf(path));
    archive.Add(path, std::move(content), stored ? ZipWriter::kStored : 6);
  }
  return archive.Finish();
}

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char letter : text) {
    const bool plain = static_cast<unsigned char>(letter) >= ' ' && letter != '"' && letter != '\\';
    quoted += plain ? std::string(1, letter) : fmt::format("\\u{:04x}", static_cast<int>(letter));
  }
  return quoted + '"';
}

}  // namespace Pack
