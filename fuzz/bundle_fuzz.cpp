// Bundles, and the templates in them. An input that is no archive is taken for the text of a template, which the
// checksums of an archive would keep the fuzzer from reaching.

#include "platform/base/log.h"
#include "platform/base/zip_writer.h"
#include "platform/engine/assets/bundle.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/instantiate.h"
#include "platform/engine/scene/template.h"

using namespace Engine;

namespace {

Bytes AsBundle(ByteView input) {
  Bytes content(input.begin(), input.end());
  if (AsText(input).starts_with("PK")) return content;
  ZipWriter archive;
  archive.Add("index.json", ToBytes(R"({"files": [{"path": "A.template"}]})"), ZipWriter::kStored);
  archive.Add("files/A.template", std::move(content), ZipWriter::kStored);
  return archive.Finish();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const Application application;
  Log::SetEnabled(false);
  Log::Guard([&] {
    const auto bundle = New<Bundle>(AsBundle({data, size}), "fuzz");
    const AssetResolver assets = [&](const Type& type, const std::string& path) {
      return bundle->Load(type, path, assets);
    };
    bundle->DecodeAll();
    bundle->Check(assets);
    // Copied under an inactive parent, where nothing wakes.
    SceneObject& parent = SceneObject::Create("Parent");
    parent.SetActive(false);
    if (const Ref<Asset> asset = bundle->Load(Template::kType, "A", assets))
      Instantiate(As<Template>(asset.Get())->Root(), {&parent});
    bundle->Unload();
  });
  return 0;
}
