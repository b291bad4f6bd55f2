/*
 * Maps file extensions to importers and finds the importer for a path. Importers enter themselves
 * in the table from their constructor, and `Of` looks there with the lower-case result of
 * `ExtensionOf`. An extension that is not in the table leads to `kTexts`, which is itself entered
 * under none.
 */
#include "platform/engine/assets/importer.h"

#include "platform/base/files.h"
#include "platform/base/text.h"
#include "platform/engine/assets/text_asset.h"
#include "platform/engine/scene/template.h"

namespace Engine {
namespace {

std::unordered_map<std::string_view, const Importer*>& Table() {
  // Made at the first call, so importers in other source files can register during static
  // initialization, whichever file comes first.
  static std::unordered_map<std::string_view, const Importer*> table;
  return table;
}

const Importer kTexts({}, {&TextAsset::kType}, [](AssetFile file) -> Importer::Maker {
  return [content = std::move(file.content)](const AssetResolver&) mutable -> Importer::Assets {
    return {New<TextAsset>(std::move(content))};
  };
});

const Importer kTemplates({".template"}, {&Template::kType}, [](AssetFile file) -> Importer::Maker {
  return [name = file.name, json = Json::Parse(AsText(file.content))](const AssetResolver& assets) -> Importer::Assets {
    return {New<Template>(name, json, assets)};
  };
});

}  // namespace

Importer::Importer(const std::vector<std::string_view>& extensions, std::vector<const Type*> types, Decoder decoder)
    : m_types(std::move(types)), m_decoder(decoder) {
  // The table keeps views and a pointer, so the extension texts and the importer must outlive it.
  // `emplace` leaves an existing entry alone: the first importer to claim an extension keeps it.
  for (const std::string_view extension : extensions) Table().emplace(extension, this);
}

const Importer& Importer::Of(std::string_view path) {
  const auto found = Table().find(ExtensionOf(path));
  return found == Table().end() ? kTexts : *found->second;
}

bool Importer::Makes(const Type& type) const {
  return std::ranges::any_of(m_types, [&](const Type* made) { return made->IsA(type); });
}

// "Props/Tree.PNG" without its extension has 10 characters, so ".PNG" is left and becomes ".png".
std::string ExtensionOf(std::string_view path) { return ToLower(path.substr(WithoutExtension(path).size())); }

std::string_view WithoutExtension(std::string_view path) {
  // The dot is first sought in the name alone, or "v1.2/readme" would be cut inside its folder.
  return Contains(Files::Name(path), ".") ? path.substr(0, path.rfind('.')) : path;
}

}  // namespace Engine
