#include "platform/engine/assets/importer.h"
#include "platform/engine/render/material.h"

namespace Engine {
namespace {

// Compiled at once, so that faulty GLSL stops the packer and no frame has to wait for the compiler.
const Importer kShaders({".shader"}, {&Shader::kType}, [](AssetFile file) -> Importer::Maker {
  return [file = std::move(file)](const AssetResolver&) -> Importer::Assets {
    const auto shader = New<Shader>(AsText(file.content));
    shader->Compile();
    shader->SetName(file.name);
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
