#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"
#include "platform/engine/scene/stored_type.h"

namespace Engine {

/// One file of a bundle or of the built-in resources.
struct AssetFile {
  /// The file's name without its folder and extension.
  std::string name;
  Bytes content;
  /// What "<file>.import" beside it says; absent when there is no such file.
  Json options;
};

/// Makes the assets of one kind of file. It enters itself in the table by which every file is loaded, at packing time
/// too, where there is an application but no window. One definition beside the asset's class:
///
///     const Importer kSounds({".wav", ".ogg"}, {&AudioClip::kType}, [](AssetFile file) -> Importer::Maker {
///       auto samples = std::make_shared<Samples>(Decode(file.content));
///       return [samples](const AssetResolver&) -> Importer::Assets { return {New<AudioClip>(samples)}; };
///     });
///
/// Either step just fails on bad content: the caller adds the file's path.
class Importer {
 public:
  /// An asset that is left without a name gets the file's.
  using Assets = std::vector<Ref<Asset>>;
  /// The second step, run once on the main thread. The resolver gives the assets that the file names by their paths,
  /// which thereby become dependencies of its bundle.
  using Maker = std::function<Assets(const AssetResolver&)>;
  /// The first step, on any thread: all the heavy work, without touching a service or making an engine object.
  using Decoder = Maker (*)(AssetFile file);

  /// `extensions` are in lower case, with their dots; `types` are the classes of the assets made.
  Importer(const std::vector<std::string_view>& extensions, std::vector<const Type*> types, Decoder decoder);

  /// The importer of a file, by its extension. A file of no other kind is a text asset.
  static const Importer& Of(std::string_view path);

  bool Makes(const Type& type) const;
  Maker Decode(AssetFile file) const { return m_decoder(std::move(file)); }

 private:
  std::vector<const Type*> m_types;
  Decoder m_decoder;
};

/// From the last dot of the file's name on, in lower case; empty when it has none.
std::string ExtensionOf(std::string_view path);
std::string_view WithoutExtension(std::string_view path);

}  // namespace Engine
