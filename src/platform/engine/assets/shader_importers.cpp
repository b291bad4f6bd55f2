#include "platform/base/text.h"
#include "platform/engine/assets/importer.h"
#include "platform/engine/render/material.h"

namespace Engine {
namespace {

const Importer kShaders({".shader"}, {&Shader::kType}, [](AssetFile file) -> Importer::Maker {
  return [content = std::move(file.content)](const AssetResolver&) -> Importer::Assets {
    const auto shader = New<Shader>(SkipByteOrderMark(AsText(content)));
    // Now, so that a fault is reported with its file, by the packer too.
    shader->Compile();
    return {shader};
  };
});

const Importer kMaterials({".material"}, {&Material::kType}, [](AssetFile file) -> Importer::Maker {
  return [name = file.name, json = Json::Parse(AsText(file.content))](const AssetResolver& assets) -> Importer::Assets {
    return {New<Material>(name, json, assets)};
  };
});

}  // namespace
}  // namespace Engine
