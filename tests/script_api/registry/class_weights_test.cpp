/*
 * Compares the memory that script objects take natively with what the bridge tells Lua's collector
 * about it, class by class. A table gives each class either scripts that make and fill an object
 * or a reason why its weight does not matter. The fixture prepares large inputs as files and Lua
 * globals, and Measure runs one script between two readings of both counters. The test first holds
 * the table against the registered classes in both directions, then measures the rows that have
 * scripts.
 */
#include <set>

#include "platform/base/base64.h"
#include "platform/base/bytes.h"
#include "platform/base/files.h"
#include "platform/base/zip_writer.h"
#include "platform/bridge/bridge.h"
#include "platform/bridge/classes.h"
#include "platform/bridge/proxies.h"
#include "platform/engine/render/image_codec.h"
#include "platform/engine/scene/component.h"
#include "platform/engine/scene/scene_object.h"
#include "rig/host_test.h"
#include "rig/process_measures.h"

namespace {

/// How the scripts fill the objects of one class of the tree of modules from an input of theirs, or why the collector
/// need not hear of what those hold.
struct Row {
  // The full path by which a script reaches the class. Several rows may share one, as
  // Wire.WireObject and Engine.Sprite do, to cover different ways of making an object.
  const char* name;
  /// Statements that make `o`, which may load it at birth. What they and each fill allocate is measured.
  std::string make;
  /// Each fills an `o` that `make` made anew.
  std::vector<std::string> fills;
  /// Run first, unmeasured: what `make` takes from.
  std::string given;
  /// Else, why what it holds is no matter for the collector.
  const char* reason = nullptr;
};

/// Less is what the bridge's own work costs, and tells nothing.
constexpr long kMeasurable = 64 << 10;

// The reasons of classes that scripts cannot make, as the test checks.
constexpr const char* kBase = "a base: its objects are of the classes that derive from it";
constexpr const char* kService = "one for the whole program, which the program holds";
constexpr const char* kFromBundle = "the bundle that it comes from holds it until that is given back";
// The set holds views of the texts, so a row's reason is looked up by its wording and not by its
// address. A reason added here makes the test insist that the classes under it have no New.
const std::set<std::string_view> kNotMade = {kBase, kService, kFromBundle};

// This reason and those after it are not in kNotMade, so classes under them may have a New without
// failing the test.
constexpr const char* kFixed = "holds a fixed amount whatever its input";
constexpr const char* kBridge = "a bridge to a native service: it holds its callbacks and a few settings";
constexpr const char* kRunning = "what it takes while it runs, the engine holds and gives back at its end";

/// The inputs, each of about 1 MiB of what it makes.
class ClassWeightsTest : public HostTest {
 protected:
  ClassWeightsTest() {
    // The number fills a field of 32 digits with leading zeros, so each of the 5000 files has a
    // hash of its own and no two entries are alike.
    std::string listing = "version=1\n";
    for (int file = 0; file < 5000; ++file) listing += fmt::format("folder/file{}.png|{:032}|100\n", file, file);
    Write("assets/manifest.txt", listing);
    Write("assets/listing.txt", listing);
    // A side of 500 gives 250,000 cells, so the weight lies in the cells and not in the map's
    // frame.
    Write("bundles/Maps/big.txt", MapText(500));
    WriteArchive(folder / "big.zip", 5000);
    // The picture counts by its decoded size: 512 by 512 pixels at four bytes each would be 1 MiB,
    // however small the PNG is.
    const Bytes png = Engine::EncodePng(Engine::Bitmap(512, 512));
    Files::Write(folder / "picture.png", png);
    // The same picture as Base64 text, the form in which LoadTexture2DByStream is given it.
    folder.Write("picture.txt", Base64::Encode(png));
    // Braces are doubled because fmt formats this text. Sixteen chunks of 60,000 bytes come to
    // 960,000, and 1024 strings of just over 1 KiB to about 1 MiB. Each long key starts with its
    // number, since equal keys would replace one another and leave one entry. The inputs exist
    // before a measurement starts, so their own memory is not charged to the object that takes
    // them. The closing collection drops what building them left over.
    Lua(fmt::format(R"(chunk, keys, longKeys, chunks = string.rep("x", 60000), {{}}, {{}}, {{}}
           for k = 1, 16 do
             keys[k] = "key" .. k
             longKeys[k] = k .. chunk
             chunks[keys[k]] = chunk
           end
           kilobytes = {{}}
           for k = 1, 1024 do kilobytes[k] = k .. string.rep("k", 1024) end
           megabyte = string.rep("y", 1048576)
           pngPath = "{0}/picture.png"
           local file = io.open(pngPath, "rb") png = file:read("*a") file:close()
           file = io.open("{0}/picture.txt", "rb") pngText = file:read("*a") file:close()
           zipPath, target = "{0}/big.zip", "{0}/out"
           local zip = io.open(zipPath, "rb") zipBytes = zip:read("*a") zip:close()
           parent = Engine.SceneObject.New("parent")
           collectgarbage())",
                    folder.Path()));
  }

  // Writes a square map of one layer whose cells all hold tile 1, as comma-separated rows. The
  // text grows with the square of the side.
  static std::string MapText(int side) {
    std::string rows;
    for (int y = 0; y < side; ++y) {
      for (int x = 0; x < side; ++x) rows += "1,";
      rows += "\n";
    }
    return fmt::format(R"(<map orientation="orthogonal" width="{0}" height="{0}" tilewidth="8" tileheight="8">
        <layer name="ground" width="{0}" height="{0}"><data encoding="csv">{1}</data></layer></map>)",
                       side, rows);
  }

  // The entries have names but no content, so what an opened archive holds is its listing of 5000
  // files and not unpacked data.
  static void WriteArchive(const std::string& path, int entries) {
    ZipWriter writer;
    writer.Add("folder/", {}, ZipWriter::kStored);
    for (int entry = 0; entry < entries; ++entry) writer.Add(fmt::format("folder/file{}.lua", entry), {});
    Files::Write(path, writer.Finish());
  }

  // Both numbers are differences between two readings. They are signed, so a counter that fell in
  // between gives a negative number and not a huge one.
  struct Weight {
    long allocated;
    long told;
  };

  // Runs one make with one fill and returns how far both counters moved. The order matters: the
  // given part and the collection come before the first readings, so neither they nor leftovers of
  // the previous row count, and the second readings come while the global o still holds the
  // object.
  Weight Measure(const Row& row, const std::string& fill) {
    Lua(row.given);
    Lua("collectgarbage() collectgarbage()");
    const long allocated = static_cast<long>(ProcessMeasures::AllocatedBytes());
    const long told = static_cast<long>(Bridge::Proxies::ToldBytes());
    // Making and filling go in as one chunk, so the weight covers the object from birth; an empty
    // fill measures birth alone.
    Lua(row.make + " " + fill);
    const Weight weight{static_cast<long>(ProcessMeasures::AllocatedBytes()) - allocated,
                        static_cast<long>(Bridge::Proxies::ToldBytes()) - told};
    // Lets the object go and gives the host a step, so that its memory is not still being given
    // back during the next measurement. The scripts must therefore call the object o; another
    // global would keep it alive.
    Lua("o = nil collectgarbage() collectgarbage()");
    Step();
    return weight;
  }
};

using Bridge::ScriptClass;

// True for scene objects, components and classes derived from them. The type is tested first
// because a module of static members has none.
bool IsSceneClass(const ScriptClass& described) {
  return described.type &&
         (described.type->IsA(Engine::Component::kType) || described.type->IsA(Engine::SceneObject::kType));
}

// The table is built at the first call and shared after that, so the reference stays valid for the
// whole program.
const std::vector<Row>& Rows() {
  static const std::vector<Row> rows = [] {
    // Rows without fills are weighed by their birth alone, as with a render texture that has its
    // size from the start. The loops are sized to reach about 1 MiB: 131,072 list slots of eight
    // bytes each are exactly that. Where a class can hold its input in several ways, each has a
    // fill of its own, because each may report its weight separately: a wire object is tried with
    // long values, long keys and a byte array.
    std::vector<Row> table = {
        {.name = "Lib.StringList",
         .make = "o = Lib.StringList.New()",
         .fills = {"o:Add(megabyte)", "o:Add('') o[0] = megabyte", "for k = 1, 16 do o:Insert(0, chunk) end"}},
        {.name = "Lib.StringMap",
         .make = "o = Lib.StringMap.New()",
         .fills = {"o:Set('key', megabyte)", "o:Add('key', '') o:Set('key', megabyte)",
                   "for k = 1, 16 do o:Set(longKeys[k], '') end"}},
        {.name = "Wire.WireObject",
         .make = "o = Wire.WireObject.New()",
         .fills = {"for k = 1, 16 do o:PutString(keys[k], chunk) end",
                   "for k = 1, 16 do o:PutString(longKeys[k], '') end", "o:PutByteArray('bytes', megabyte)"}},
        // The keys of a wire object come as an array of texts.
        {.name = "Wire.WireObject",
         .make = "o = given:GetKeys()",
         .fills = {"o[0] = megabyte"},
         .given = "given = Wire.WireObject.New() for k = 1, 16 do given:PutInt(longKeys[k], 1) end"},
        {.name = "Wire.WireArray",
         .make = "o = Wire.WireArray.New()",
         .fills = {"o:AddByteArray(megabyte)", "for k = 1, 16 do o:AddString(chunk) end"}},
        {.name = "Zarn.RPCData",
         .make = "o = Zarn.RPCData.New()",
         .fills = {"o:FromTable(chunks)", "o.Cmd = megabyte", "o.ErrorMessage = megabyte"}},
        {.name = "Zarn.HttpRequest",
         .make = "o = Zarn.HttpRequest.New('http://127.0.0.1/')",
         .fills = {"o.HttpBody = megabyte", "o:AddParam('key', megabyte)", "o.CandidateHosts = megabyte"}},
        {.name = "Zarn.HttpURL",
         .make = "o = Zarn.HttpURL.New()",
         .fills = {"o:Parse('http://127.0.0.1/' .. megabyte)"}},
        {.name = "Zarn.Error", .make = "o = Zarn.Error.New()", .fills = {"o.Description = megabyte"}},
        {.name = "Zarn.BrivoDirectoryStringString",
         .make = "o = Zarn.BrivoDirectoryStringString.New()",
         .fills = {"for k = 1, 16 do o:Add(keys[k], chunk) end"}},
        {.name = "Engine.Texture", .make = "o = Engine.Texture.New(512, 512)", .fills = {"o:LoadImage(png)"}},
        {.name = "Engine.RenderTexture", .make = "o = Engine.RenderTexture.New(512, 512)"},
        {.name = "Engine.Sprite", .make = "o = Zarn.AssetsUtils.LoadTexture2DByStream(512, 512, pngText)"},
        {.name = "Engine.Sprite", .make = "o = Zarn.AssetsUtils.PngToSprite(pngPath, 0, 0)"},
        {.name = "Zarn.Manifest", .make = "o = Zarn.Manifest.New()", .fills = {"o:Parse('listing.txt')"}},
        {.name = "Zarn.Manifest.Info",
         .make = "o = Zarn.Manifest.Info.New()",
         .fills = {"o.Path = megabyte", "o.Hash = megabyte"}},
        {.name = "Zarn.UpdateManager", .make = "o = Zarn.UpdateManager.New()", .fills = {"o:ParseFromBundle()"}},
        {.name = "Zarn.DiffResult",
         .make = "o = Zarn.UpdateManager.New():DifferentInfo(given, Zarn.Manifest.New())",
         .given = "given = Zarn.Manifest.New() given:Parse('listing.txt')"},
        {.name = "Zarn.Unzip",
         .make = "o = Zarn.Unzip.Create(zipPath, target)",
         .fills = {"o:Open()", "o:OpenWithStream(zipBytes)", "for k = 1, 1024 do o:AddIgnoreEntry(kilobytes[k]) end"}},
        {.name = "Zarn.FileCoper",
         .make = "o = Zarn.FileCoper.Create(zipPath, target)",
         .fills = {"for k = 1, 1024 do o:AddIgnoreEntry(kilobytes[k]) end"}},
        {.name = "VorelUI.SmallList_Type",
         .make = "o = VorelUI.SmallList_Type.New()",
         .fills = {"for k = 1, 131072 do o:Add(typeof(Engine.Texture)) end"}},
        {.name = "Engine.Material",
         .make = "o = Engine.Material.New(Engine.Shader.Find('Default'))",
         .fills = {"for k = 1, 16 do o:SetFloat(longKeys[k], 1) end"}},
        {.name = "Tamrel.Map",
         .make =
             "o = Tamrel.Map.New(Zarn.AssetsUtils.LoadTextAsset('Maps/big'), 'Maps/big', parent, nil, 0, nil, nil)"},
    };
    // Records of bindings, which hold a name and an object.
    for (const char* record :
         {"Zarn.VarBindInfo", "Zarn.ButtonBind", "Zarn.TextBind", "Zarn.ScrollRectBind", "Zarn.GridScrollerBind",
          "Zarn.ToggleBind", "Zarn.ImageBind", "Zarn.SliderBind", "Zarn.InputFieldBind", "Zarn.ScrollbarBind",
          "Zarn.SceneObjectBind", "Zarn.VorelScrollerBind", "Zarn.VorelScrollerCellViewBind", "Zarn.LuaGridCellBind",
          "Zarn.LuaViewBind"}) {
      // These records share the field name, so one fill serves them; the object half of the record
      // is left unset.
      table.push_back({.name = record, .make = fmt::format("o = {}.New()", record), .fills = {"o.name = megabyte"}});
    }
    for (const char* event : {"Engine.Events.Event", "Engine.Events.Event_bool", "Engine.Events.Event_float",
                              "Engine.Events.Event_string", "Engine.Events.Event_Vector2"}) {
      // The same function is added 4096 times, so what grows is the event's list of listeners and
      // not the number of Lua functions.
      table.push_back({.name = event,
                       .make = fmt::format("o = {}.New()", event),
                       .fills = {"local f = function() end for k = 1, 4096 do o:AddListener(f) end"}});
    }
    // Grouped by reason to keep each text in one place. Rows keep just pointers, which stay valid
    // after this table is gone because string literals live as long as the program.
    const std::pair<const char*, std::vector<const char*>> reasons[] = {
        {kBase, {"Lib.Object", "Engine.Object", "Wire.Container"}},
        {kFixed,
         {"Lib.Type",
          "Lib.EnumValue",
          "Lib.Int64",
          "Lib.Callback",
          "Zarn.RunloopObserver",
          "Zarn.UnzipEvent",
          "Zarn.Md5",
          "Zarn.ZLibUtils",
          "DESEncrypt",
          "AESEncrypt",
          "Base64Encrypt",
          "Zarn.UIHelper",
          "Zarn.DeviceUtil",
          "Zarn.FileDeleter",
          "Zarn.CacheImage",
          "Zarn.HttpDownloadTask",
          "Engine.Events.PointerEvent",
          "Engine.Scenes.SceneLoad",
          "Tamrel.Tile",
          "Tamrel.ObjectSequence",
          "Tamrel.ObjectEnumerator",
          "Skeleton.Event",
          "Zarn.LuaVorelScrollerDelegate",
          "Zarn.LuaGridScrollerDelegate",
          "Zarn.LuaUILongTouchDelegate",
          "I18nSetting",
          "FileLogger"}},
        {kBridge,
         {"Zarn.Account", "Zarn.GameAnalytics", "Zarn.Share", "Zarn.LocalPush", "Zarn.RemotePush", "Zarn.Admob",
          "Zarn.Core", "Zarn.SlashManager", "Zarn.NativeBridge", "Zarn.BugReport", "Zarn.PermissionManager"}},
        {kService,
         {"Lib.Schema", "LogSys", "Zarn.SDKCenter", "Zarn.Lang", "Zarn.FileUtils", "Zarn.WordFilter",
          "Tamrel.TilePool"}},
        {kFromBundle,
         {"Engine.TextAsset", "Engine.Shader", "Engine.Font", "Engine.AudioClip", "Engine.StateMachine", "Engine.Mesh",
          "Engine.Video.VideoClip", "Skeleton.SkeletonData"}},
        {kRunning, {"Tween.Motion", "Tween.Change", "Tween.Sequence", "Engine.Routine", "Zarn.HttpDataTask"}},
        {"a part of a skeleton, which holds it",
         {"Skeleton.Animation", "Skeleton.TrackEntry", "Skeleton.AnimationState"}},
        {"a layer of a map, which holds and weighs it; a script can make one only from the root of a map, which has no "
         "cells, and that fails",
         {"Tamrel.Layer", "Tamrel.TileLayer"}},
        {"an open database lives until it is closed, whether or not a script holds it", {"Zarn.SQLite"}},
        {"what the server sends goes into records, which weigh it; the connection lives until it is ended",
         {"Zarn.RPCClient"}},
    };
    for (const auto& [reason, names] : reasons) {
      // The row has no make, which is how the measuring loop knows to pass it over.
      for (const char* name : names) table.push_back({.name = name, .reason = reason});
    }
    return table;
  }();
  return rows;
}

TEST_F(ClassWeightsTest, EveryClassThatHoldsWhatItIsGivenTellsTheCollector) {
  Lua("x = 1");
  const auto& classes = Bridge::State::Get().GetClasses();
  std::set<std::string> named;
  // A set, so that classes with several rows count once.
  for (const Row& row : Rows()) named.insert(row.name);
  // Asks the script side whether the class offers New, without calling it.
  const auto isMade = [&](std::string_view name) { return Eval(fmt::format("{}.New", name)) != "nil"; };
  // A class needs a row if it has a type or a New and is not of the scene. Failures are added
  // without stopping, so one run lists the missing rows together.
  for (const ScriptClass* described : classes.Registered()) {
    if (named.contains(described->name)) continue;
    // The scene holds what derives from its classes, and modules of static members have no objects.
    if (IsSceneClass(*described)) continue;
    if (!described->type && !isMade(described->name)) continue;
    ADD_FAILURE() << described->name << " has no row";
  }
  // The other direction: a row whose class was renamed or removed would otherwise stay behind and
  // seem to cover something.
  const std::vector<std::string> names = classes.Names();
  for (const Row& row : Rows()) {
    if (std::ranges::count(names, row.name) == 0)
      ADD_FAILURE() << row.name << " has a row, but no class in the tree of modules";
    // Holds the reasons to their word: if a script can make such an object, it can also fill it,
    // and the row needs scripts in place of a reason.
    if (row.reason && kNotMade.contains(row.reason) && isMade(row.name)) {
      ADD_FAILURE() << row.name << " is said to be \"" << row.reason << "\", but scripts can make one";
    }
  }

  for (const Row& row : Rows()) {
    if (row.make.empty()) continue;
    std::vector<std::string> fills = row.fills;
    // The empty fill goes first, so each object is also weighed as it was made, before anything is
    // put in.
    fills.insert(fills.begin(), "");
    for (const std::string& fill : fills) {
      const Weight weight = Measure(row, fill);
      const std::string what = fmt::format("{}: {} {}", row.name, row.make, fill);
      if (weight.allocated >= kMeasurable) {
        // Half is enough, which leaves room for overhead and spare capacity that a class does not
        // report. An object that allocated 1,048,576 bytes passes if the collector heard of at
        // least 524,288.
        EXPECT_GE(2 * weight.told, weight.allocated) << what << ": the collector heard of less than half";
      } else if (!fill.empty()) {
        // A fill that allocates less than 64 KiB proves nothing about the class, so it fails and
        // asks for a larger input. A bare make may stay below, since many objects are small until
        // they are filled.
        ADD_FAILURE() << what << ": too little to tell";
      }
    }
  }
}

}  // namespace
