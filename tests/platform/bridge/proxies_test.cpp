#include <malloc.h>

#include "rig/host_test.h"
#include "rig/process_measures.h"

namespace {

/// A script that fills objects of one kind after it has them, keeps none of them, and makes too little of its own to
/// wake the collector. Each object holds about 1 MiB once filled.
struct Filling {
  const char* kind;
  /// Statements that make `o` and fill it, from `chunk` (60,000 characters), `chunks` (16 of them under `keys`),
  /// `megabyte`, `png` (512 by 512 pixels) and the file "listing.txt" (a manifest of 4,000 files).
  const char* fill;

  friend void PrintTo(const Filling& filling, std::ostream* out) { *out << filling.kind; }
};

class ProxiesTest : public HostTest, public testing::WithParamInterface<Filling> {
 protected:
  ProxiesTest() {
    std::string listing;
    for (int file = 0; file < 4000; ++file) listing += fmt::format("folder/file{}.png|{:032}|100\n", file, file);
    Write("assets/listing.txt", listing);
    Write("assets/manifest.txt", listing);
    Lua(fmt::format("root = '{}'", folder.Path()));
    Lua(R"(chunk, keys, chunks = string.rep("x", 60000), {}, {}
           for k = 1, 16 do keys[k] = "key" .. k chunks[keys[k]] = chunk end
           megabyte = string.rep("y", 1048576)
           png = Engine.Texture.New(512, 512):EncodeToPng()
           local file = io.open(root .. "/picture.png", "wb") file:write(png) file:close()
           collectgarbage())");
  }
};

TEST_P(ProxiesTest, WhatAnObjectIsFilledWithAfterwardsWeighsForTheCollector) {
  malloc_trim(0);
  ProcessMeasures::ForgetPeak();
  const long before = ProcessMeasures::PeakResidentKiB();
  Lua(fmt::format(R"(local live = setmetatable({{}}, {{ __mode = "v" }})
                     for i = 1, 50 do
                       local o
                       {}
                       live[i] = o
                     end
                     left = 0
                     for _ in pairs(live) do left = left + 1 end)",
                  GetParam().fill));
  // Its proxy is collected, and the object ends with it rather than at the end of the frame.
  EXPECT_LE(Number("left"), 8);
  if (ProcessMeasures::kResidentShowsLeaks) {
    EXPECT_LT(ProcessMeasures::PeakResidentKiB() - before, 20 << 10);
  }
}

constexpr Filling kFillings[] = {
    {"RPCDataFromTable", "o = Zarn.RPCData.New() o:FromTable(chunks)"},
    {"WireObjectPut", "o = Wire.WireObject.New() for k = 1, 16 do o:PutString(keys[k], chunk) end"},
    {"WireArrayAdd", "o = Wire.WireArray.New() o:AddByteArray(megabyte)"},
    {"HttpRequestBody", "o = Zarn.HttpRequest.New('http://127.0.0.1/') o.HttpBody = megabyte"},
    {"HttpUrlParse", "o = Zarn.HttpURL.New() o:Parse('http://127.0.0.1/' .. megabyte)"},
    {"TextureLoadImage", "o = Engine.Texture.New(1, 1) o:LoadImage(png)"},
    {"ListAdd", "o = Lib.StringList.New() for k = 1, 16 do o:Add(chunk) end"},
    {"MapSet", "o = Lib.StringMap.New() for k = 1, 16 do o:Set(keys[k], chunk) end"},
    {"ManifestParse", "o = Zarn.Manifest.New() o:Parse('listing.txt')"},
    {"StringMapAdd", "o = Zarn.BrivoDirectoryStringString.New() for k = 1, 16 do o:Add(keys[k], chunk) end"},
    {"ListSet", "o = Lib.StringList.New() o:Add('') o[0] = megabyte"},
    {"KeyArraySet", "local w = Wire.WireObject.New() w:PutInt('a', 1) o = w:GetKeys() o[0] = megabyte"},
    {"SpriteFromPicture", "o = Zarn.AssetsUtils.PngToSprite(root .. '/picture.png', 0, 0)"},
    {"UnzipIgnoring", "o = Zarn.Unzip.Create('a.zip', root .. '/out') for k = 1, 16 do o:AddIgnoreEntry(chunk) end"},
    {"CopyIgnoring", "o = Zarn.FileCoper.Create(root, root .. '/out') for k = 1, 16 do o:AddIgnoreEntry(chunk) end"},
    {"UpdateManagerParse", "o = Zarn.UpdateManager.New() o:ParseFromBundle()"},
};

INSTANTIATE_TEST_SUITE_P(, ProxiesTest, testing::ValuesIn(kFillings),
                         [](const testing::TestParamInfo<Filling>& info) { return info.param.kind; });

}  // namespace
