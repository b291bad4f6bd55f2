/*
 * Checks that objects which hold much memory in the host but look small to Lua are still collected
 * in time when scripts drop them. Each test makes one object and then many in a loop, and compares
 * the peaks of resident memory; if the dropped ones piled up, the second peak would be far higher.
 * The inputs are Lua globals made once and shared by the rounds, so they weigh the same on both
 * sides. The last fixture measures time instead, on wire objects that share their children.
 */
#include <malloc.h>

#include <algorithm>

#include "bench.h"
#include "platform/base/base64.h"
#include "platform/base/files.h"
#include "platform/base/stopwatch.h"
#include "platform/base/zip_writer.h"
#include "platform/engine/render/image_codec.h"
#include "rig/process_measures.h"

namespace {

/// Scripts that fill objects after they have them and keep none.
class GrowthBench : public HostTest {
 protected:
  /// Made at the first measure, so that a derived bench can write its game's files first.
  void MakeInputs() {
    // The exchange sets the flag and returns its former value, so the inputs are made on the first
    // call and later calls leave at once.
    if (std::exchange(m_madeInputs, true)) return;
    Lua(R"(chunk, keys, chunks = string.rep("x", 60000), {}, {}
           for k = 1, 16 do keys[k] = "key" .. k chunks[keys[k]] = chunk end
           megabyte = string.rep("y", 1048576)
           png = Engine.Texture.New(512, 512):EncodeToPng())");
  }

  /// The peak of resident memory while `count` objects are made, each filled by `fill` with about 1 MiB, and dropped.
  long PeakWhileFilling(std::string_view fill, int count) {
    MakeInputs();
    Lua("collectgarbage()");
    Step();
    // So that what an earlier measure freed does not stand in for what this one takes.
    malloc_trim(0);
    ProcessMeasures::ForgetPeak();
    // `local o` goes out of scope at the end of each round, so the object is garbage before the
    // next is made. No frame is stepped and no collection is asked for inside the loop: the
    // collector has to keep up by itself.
    Lua(fmt::format("for i = 1, {} do local o {} end", count, fill));
    const long peak = ProcessMeasures::PeakResidentKiB();
    Lua("collectgarbage()");
    Step();
    return peak;
  }

  void Report(std::string_view kind, std::string_view fill) {
    ReportRounds(fmt::format("peak memory while 500 {} of 1 MiB filled after they reached the script are dropped / "
                             "while one is",
                             kind),
                 fill, 500);
  }

  void ReportRounds(std::string_view subject, std::string_view fill, int rounds) {
    // The first result is thrown away, so that one-time costs do not count towards the single
    // object's peak.
    PeakWhileFilling(fill, 1);
    const double one = static_cast<double>(PeakWhileFilling(fill, 1));
    const double many = static_cast<double>(PeakWhileFilling(fill, rounds));
    // Both peaks hold the whole process. If one object peaks at 100 MiB, many may reach 150; 500
    // objects of 1 MiB left lying would add about 500.
    ReportAtMost(subject, many / one, 1.5);
  }

 private:
  bool m_madeInputs = false;
};

TEST_F(GrowthBench, Records) { Report("records", "o = Zarn.RPCData.New() o:FromTable(chunks)"); }

TEST_F(GrowthBench, WireObjects) {
  Report("wire objects", "o = Wire.WireObject.New() for k = 1, 16 do o:PutString(keys[k], chunk) end");
}

TEST_F(GrowthBench, Requests) {
  Report("requests", "o = Zarn.HttpRequest.New('http://127.0.0.1/') o.HttpBody = megabyte");
}

TEST_F(GrowthBench, Textures) { Report("textures", "o = Engine.Texture.New(1, 1) o:LoadImage(png)"); }

/// Objects that load what the scripts give them, or that the host fills before it hands them over.
class LoadingBench : public GrowthBench {
 protected:
  LoadingBench() {
    const Bytes png = Engine::EncodePng(Engine::Bitmap(512, 512));
    Files::Write(folder / "picture.png", png);
    folder.Write("picture.txt", Base64::Encode(png));
    ZipWriter entries;
    entries.Add("folder/", {}, ZipWriter::kStored);
    // The entries are empty, so a job that opens this archive weighs by its list of names and not
    // by content.
    for (int entry = 0; entry < 20000; ++entry) entries.Add(fmt::format("folder/file{}.lua", entry), {});
    Files::Write(folder / "entries.zip", entries.Finish());
    ZipWriter megabyte;
    megabyte.Add("megabyte", Bytes(1 << 20, 'z'), ZipWriter::kStored);
    Files::Write(folder / "megabyte.zip", megabyte.Finish());
    std::string manifest = "version=1\n";
    // The digest is the file's number padded with zeros to 32 digits, so no two lines share one.
    for (int file = 0; file < 5000; ++file) manifest += fmt::format("folder/file{}.png|{:032}|100\n", file, file);
    Write("assets/manifest.txt", manifest);
    std::string row, rows;
    for (int x = 0; x < 500; ++x) row += "1,";
    for (int y = 0; y < 500; ++y) rows += row + "\n";
    Write("bundles/Maps/big.txt", fmt::format(R"(<map orientation="orthogonal" width="500" height="500" tilewidth="8"
        tileheight="8"><layer name="ground" width="500" height="500"><data encoding="csv">{}</data></layer></map>)",
                                              rows));
    // Comes after the files are written and before the script below, whose `longKeys` are built
    // from the global `chunk`.
    MakeInputs();
    // Doubled braces come out of the formatting as single ones. Each name starts with its own
    // number, so the texts differ and cannot be one shared string: kilobytes[1] has 1,025
    // characters and kilobytes[1024] has 1,028.
    Lua(fmt::format(R"(folder = "{}"
                       local function read(name)
                         local file = io.open(folder .. "/" .. name, "rb")
                         local content = file:read("*a")
                         file:close()
                         return content
                       end
                       pngText, megabyteZip = read("picture.txt"), read("megabyte.zip")
                       kilobytes, longKeys = {{}}, {{}}
                       for k = 1, 1024 do kilobytes[k] = k .. string.rep("k", 1024) end
                       for k = 1, 16 do longKeys[k] = k .. chunk end
                       parent = Engine.SceneObject.New("parent"))",
                    folder.Path()));
  }

  /// Each round in a frame of its own, as a game loads one map at a time.
  void ReportFrames(std::string_view subject, std::string_view fill, int rounds) {
    // Works like PeakWhileFilling, but runs `fill` as a script of its own each round and steps a
    // frame after it, so what is put off to the frame's end is done before the next round.
    const auto peak = [&](int count) {
      Lua("collectgarbage()");
      Step();
      malloc_trim(0);
      ProcessMeasures::ForgetPeak();
      for (int round = 0; round < count; ++round) {
        Lua(fill);
        Step();
      }
      return static_cast<double>(ProcessMeasures::PeakResidentKiB());
    };
    peak(1);
    const double one = peak(1);
    ReportAtMost(subject, peak(rounds) / one, 1.5);
  }
};

TEST_F(LoadingBench, Sprites) {
  ReportRounds("peak memory while 200 sprites decoded from 512 x 512 pictures in Base64 are dropped / while one is",
               "o = Zarn.AssetsUtils.LoadTexture2DByStream(512, 512, pngText)", 200);
  ReportRounds("peak memory while 200 sprites decoded from 512 x 512 picture files are dropped / while one is",
               "o = Zarn.AssetsUtils.PngToSprite(folder .. '/picture.png', 0, 0)", 200);
}

TEST_F(LoadingBench, Jobs) {
  ReportRounds("peak memory while 40 unzip jobs that opened 20,000 entries are dropped / while one is",
               "o = Zarn.Unzip.Create(folder .. '/entries.zip', folder .. '/out') o:Open()", 40);
  ReportRounds("peak memory while 200 unzip jobs that opened 1 MiB from a script are dropped / while one is",
               "o = Zarn.Unzip.Create('megabyte.zip', folder .. '/out') o:OpenWithStream(megabyteZip)", 200);
  ReportRounds("peak memory while 200 unzip jobs that ignore 1,024 names of 1 KiB are dropped / while one is",
               "o = Zarn.Unzip.Create('a.zip', folder .. '/out') for k = 1, 1024 do o:AddIgnoreEntry(kilobytes[k]) end",
               200);
  ReportRounds(
      "peak memory while 200 copy jobs that ignore 1,024 names of 1 KiB are dropped / while one is",
      "o = Zarn.FileCoper.Create(folder, folder .. '/out') for k = 1, 1024 do o:AddIgnoreEntry(kilobytes[k]) end", 200);
}

TEST_F(LoadingBench, Manifests) {
  ReportRounds("peak memory while 100 update managers that parsed 5,000 lines are dropped / while one is",
               "o = Zarn.UpdateManager.New() o:ParseFromBundle()", 100);
}

TEST_F(LoadingBench, Maps) {
  ReportFrames("peak memory while 100 maps of 500 x 500 cells are loaded and destroyed / while one is",
               "local o = Tamrel.Map.New(Zarn.AssetsUtils.LoadTextAsset('Maps/big'), 'Maps/big', parent, nil, 0, nil, "
               "nil) Engine.Object.DestroyImmediate(o.MapObject)",
               100);
}

TEST_F(LoadingBench, TextsWrittenIntoPlaces) {
  // The list first takes an empty text, and the write by index then brings in the 1 MiB, so the
  // growth comes from the replacement and not from Add.
  ReportRounds("peak memory while 200 lists given a text of 1 MiB in place of another are dropped / while one is",
               "o = Lib.StringList.New() o:Add('') o[0] = megabyte", 200);
  ReportRounds("peak memory while 200 key arrays given a text of 1 MiB in place of a key are dropped / while one is",
               "o = Wire.WireObject.New() o:PutInt('a', 1) o = o:GetKeys() o[0] = megabyte", 200);
  ReportRounds("peak memory while 200 key arrays of 16 keys of 60,000 characters are dropped / while one is",
               "local w = Wire.WireObject.New() for k = 1, 16 do w:PutInt(longKeys[k], 1) end o = w:GetKeys() w = nil",
               200);
}

// Checks that reading a child costs time in proportion to the objects below it and not to the
// paths that lead to them. Since each level holds the next one twice, a tower of 10 levels has 2^9
// = 512 paths to its lowest object and one of 40 levels has 2^39, about 550 billion, though it has
// just 40 objects.
class TowerBench : public HostTest {
 protected:
  /// Reads the child of each of 1,000 towers of wire objects, where each level holds the one below twice, once the
  /// children's former proxies are gone; the best time of nine rounds.
  double ReadTime(int levels) {
    Lua(fmt::format(R"(tops = {{}}
                          for t = 1, 1000 do
                            local o = Wire.WireObject.New()
                            for level = 2, {} do
                              local p = Wire.WireObject.New()
                              p:PutWireObject("a", o)
                              p:PutWireObject("b", o)
                              o = p
                            end
                            tops[t] = o
                          end)",
                    levels));
    double best = 1e9;
    for (int round = 0; round < 9; ++round) {
      // Stays outside the timing. Lua runs an object's finalizer in one collection and frees its
      // memory in a later one, hence the two calls.
      Lua("collectgarbage() collectgarbage()");
      const Stopwatch stopwatch;
      Lua("for t = 1, 1000 do local child = tops[t]:GetWireObject('a') end");
      best = std::min(best, stopwatch.Seconds());
    }
    return best;
  }
};

TEST_F(TowerBench, ReadingAChildHeldTwice) {
  const double ten = ReadTime(10);
  const double forty = ReadTime(40);
  // Time that grows with the levels gives about 40 / 10 = 4, which leaves a little room under the
  // limit.
  ReportAtMost("reading a child of 40 levels, each holding the next twice / of 10 levels", forty / ten, 5);
}

}  // namespace
