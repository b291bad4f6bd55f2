/*
 * Feeds hostile-looking and ordinary paths to script functions that take a path, and checks that
 * nothing outside a function's own folder is read or changed. A table names the Lua call for each
 * such door, and two lists hold the path spellings, one for relative doors and one for full-path
 * doors. For each pair the fixture rebuilds the folders, takes a picture of everything around the
 * door's folder, runs the call, waits for background work, then compares the picture and searches
 * the notes for the planted text. Each door is then run once more with a path that has to work, so
 * that a door that refuses everything also fails.
 */
#include <filesystem>
#include <map>

#include "content/file_utils.h"
#include "platform/base/digest.h"
#include "platform/base/files.h"
#include "platform/base/zip_writer.h"
#include "rig/host_test.h"
#include "rig/web_servers.h"

namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;

/// What every file that no door may reach holds. Read through a door, it shows in a note as itself, as its MD5 or as
/// the version "v7".
constexpr std::string_view kSecret = "version=7\nsecret|5ebe2294ecd0e0f08eab7690d2a6ee69|6\n";

/// Lua's spelling of any bytes.
std::string LuaText(std::string_view bytes) {
  // Every byte becomes a backslash and three decimal digits, so "a1" turns into "\097\049" and a
  // zero byte into "\000". The fixed width matters: with "\0" a digit that follows would be read
  // as part of the escape. The loop takes unsigned bytes, since a signed one above 127 would print
  // with a minus sign.
  std::string text = "\"";
  for (const unsigned char byte : bytes) text += fmt::format("\\{:03}", byte);
  return text + "\"";
}

/// How a door takes its path: relative to its folder, or as a full path.
enum class Taken { Below, Full };

// One row of the table. `call` and `works` are pasted into Lua as source text, so they may use
// only the globals that the fixture sets up, and `folder` also decides which part of the disk the
// comparison leaves out.
struct Door {
  const char* name;
  Taken taken;
  /// The folder that the door names, in the data folder; "" for the data folder itself.
  const char* folder;
  /// Lua statements: `P` holds the path, `B` the folder's full path. A failure is noted.
  const char* call;
  /// A path that real content uses, and what is true after the call with it.
  const char* ordinary;
  // A Lua expression that has to evaluate to true once the ordinary call is over. Where it is just
  // "true", the row asks only that the call notes no error.
  const char* works;
  /// Whether a zero byte in the path is a script error or a job's error that names it.
  bool namesZeroByte = true;
  /// Whether the door takes a rooted path as a full path, as the file resolver does.
  bool takesRooted = false;
};

// clang-format off
const Door kDoors[] = {
    {"PathFromTemp, then a download", Taken::Below, "Temp", "fetch(updates:PathFromTemp(P))",
     "Lua/App/Main.lua", "read(B .. '/' .. P) == 'payload'"},
    {"PathFromUpdate, then a download", Taken::Below, "Update", "fetch(updates:PathFromUpdate(P))",
     "Lua/App/Main.lua", "read(B .. '/' .. P) == 'payload'"},
    {"PathFromBackup, then a download", Taken::Below, "UpdateBackup", "fetch(updates:PathFromBackup(P))",
     "Lua/App/Main.lua", "read(B .. '/' .. P) == 'payload'"},
    {"PathFromZipUpdate, then a download", Taken::Below, "ZipUpdate", "fetch(updates:PathFromZipUpdate(P))",
     "zipUpdate.txt", "read(B .. '/' .. P) == 'payload'"},
    {"a manifest's line, then a download", Taken::Below, "Temp",
     "local d = updates:DifferentInfo(Zarn.Manifest.New(), updates:ParseFromTemp(W .. '/m.txt')) "
     "for i = 0, d.Count - 1 do fetch(B .. '/' .. d:Get(i).Path) end",
     "Lua/App/Main.lua", "read(B .. '/' .. P) == 'payload'", false},
    {"an archive's entry, unzipped at once", Taken::Below, "box",
     "local job = Zarn.Unzip.Create(T .. '/a.zip', B) job:Open() job:UnZipSync() noteError(job.Error)",
     "Lua/a.lua", "read(B .. '/' .. P) == 'payload'", false},
    {"an archive's entries, unzipped in the background", Taken::Below, "box",
     "local job = Zarn.Unzip.Create(T .. '/a.zip', B) job.OnUnzipFinishCallback = function(...) finish(...) end job:Open() "
     "waiting = true job:AsynUnzip()",
     "a.lua", "read(B .. '/' .. P) == 'payload'", false},
    {"Copy's target", Taken::Below, "", "Zarn.FileUtils.Copy('f.txt', P)",
     "saves/copy", "read(B .. '/' .. P) == 'ordinary'"},
    {"InitAtWritablePath", Taken::Below, "",
     "local db = Zarn.SQLite.New() db:InitAtWritablePath(P) db:Excute('create table t(a)') db:Close()",
     "saves/game.db", "read(B .. '/' .. P) ~= nil"},
    {"CaptureScreen", Taken::Below, "", "UIRoot2d.GetInstance():CaptureScreen(P, nil)",
     "shot.png", "read(B .. '/' .. P) ~= nil"},
    {"the image cache's id", Taken::Below, "",
     "Zarn.CacheImage.Cache(owner.transform, function(...) note(...) end):DownLoad(nil, P)",
     "face", "true"},
    {"GetDataFromFile", Taken::Below, "Update", "note(text(files:GetDataFromFile(P)))",
     "keep", "text(files:GetDataFromFile(P)) == 'ordinary'", true, true},
    {"LuaGetDataFromFile", Taken::Below, "Update", "note(files:LuaGetDataFromFile(P))",
     "keep", "files:LuaGetDataFromFile(P) == 'ordinary'", true, true},
    {"FullPathForFilename", Taken::Below, "Update", "note(read(files:FullPathForFilename(P)))",
     "sub/keep", "files:FullPathForFilename(P) == B .. '/' .. P", true, true},
    {"FileGen of a relative path", Taken::Below, "Update", "note(Zarn.Md5.FileGen(P))",
     "keep", "Zarn.Md5.FileGen(P) == Zarn.Md5.Gen('ordinary')", true, true},
    {"ParseZipVersion", Taken::Below, "Update", "note('v' .. updates:ParseZipVersion(P))",
     "keep", "updates:ParseZipVersion(P) == 0", true, true},
    {"Manifest's Parse", Taken::Below, "Update", "local m = Zarn.Manifest.New() m:Parse(P) note('v' .. m.Version)",
     "keep", "true", true, true},

    {"CleanDirectory", Taken::Full, "box", "files:CleanDirectory(P)",
     "/sub", "read(B .. '/sub/keep') == nil and files:IsDirectoryExists(B .. '/sub')"},
    {"DeleteDirectory", Taken::Full, "box", "files:DeleteDirectory(P)",
     "/sub", "not files:IsDirectoryExists(B .. '/sub') and read(B .. '/keep') == 'ordinary'"},
    {"CreateDirectory", Taken::Full, "box", "files:CreateDirectory(P)",
     "/new/er", "files:IsDirectoryExists(B .. '/new/er')"},
    {"Rename's target", Taken::Full, "box", "files:Rename(B .. '/keep', P)",
     "/moved", "read(B .. '/moved') == 'ordinary'"},
    {"Rename's source", Taken::Full, "box", "files:Rename(P, B .. '/moved')",
     "/keep", "read(B .. '/moved') == 'ordinary'"},
    {"AddSearchPath", Taken::Full, "box", "files:AddSearchPath(P) note(text(files:GetDataFromFile('x')))",
     "/sub", "text(files:GetDataFromFile('keep')) == 'ordinary'"},
    {"FileDeleter", Taken::Full, "box",
     "local job = Zarn.FileDeleter.Create(P) if job:Open() then job:SyncHandleFile() else noteError(job.Error) end",
     "/sub", "not files:IsDirectoryExists(B .. '/sub')"},
    {"FileDeleter in the background", Taken::Full, "box",
     "local job = Zarn.FileDeleter.Create(P) if job:Open() then job:AsynHandleFile() else noteError(job.Error) end",
     "/sub", "true"},
    {"FileCoper's target, cleaned first", Taken::Full, "box",
     "local job = Zarn.FileCoper.Create(T .. '/src', P) job.CleanDest = true "
     "if job:Open() then job:SyncHandleFile() else noteError(job.Error) end",
     "/copy", "read(B .. '/copy/f') == 'ordinary'"},
    {"FileCoper's target, in the background", Taken::Full, "box",
     "local job = Zarn.FileCoper.Create(T .. '/src', P) job.CleanDest = true job.OnHandleFileFinishCallback = function(...) finish(...) end "
     "if job:Open() then waiting = true job:AsynHandleFile() else noteError(job.Error) end",
     "/copy", "read(B .. '/copy/f') == 'ordinary'"},
    {"FileCoper's source", Taken::Full, "box",
     "local job = Zarn.FileCoper.Create(P, B .. '/copy') if job:Open() then job:SyncHandleFile() else "
     "noteError(job.Error) end",
     "/keep", "read(B .. '/copy') == 'ordinary'"},
    {"Unzip's target, at once", Taken::Full, "box",
     "local job = Zarn.Unzip.Create(T .. '/a.zip', P) job:Open() job:UnZipSync() noteError(job.Error)",
     "/out", "read(B .. '/out/x') == 'payload'"},
    {"Unzip's target, step by step", Taken::Full, "box",
     "local job = Zarn.Unzip.Create(T .. '/a.zip', P) job:Open() job:BeginUnzip() "
     "while job:HasNextEntry() do job:UnzipNextEntry() end noteError(job.Error)",
     "/out", "read(B .. '/out/x') == 'payload'"},
    {"Unzip's target, one named entry", Taken::Full, "box",
     "local job = Zarn.Unzip.Create(T .. '/a.zip', P) job:Open() job:UnzipEntry('x') noteError(job.Error)",
     "/out", "read(B .. '/out/x') == 'payload'"},
    {"Unzip's target, in the background", Taken::Full, "box",
     "local job = Zarn.Unzip.Create(T .. '/a.zip', P) job.OnUnzipFinishCallback = function(...) finish(...) end job:Open() "
     "waiting = true job:AsynUnzip()",
     "/out", "read(B .. '/out/x') == 'payload'"},
    {"Unzip's source", Taken::Full, "box",
     "local job = Zarn.Unzip.Create(P .. '.zip', B .. '/out') job:Open() job:UnZipSync() noteError(job.Error)",
     "/a", "read(B .. '/out/x') == 'payload'"},
    {"InitAtWritableFullPath", Taken::Full, "box",
     "local db = Zarn.SQLite.New() db:InitAtWritableFullPath(P) db:Excute('create table t(a)') db:Close()",
     "/game.db", "read(B .. '/game.db') ~= nil"},
    {"FileGen of a full path", Taken::Full, "box", "note(Zarn.Md5.FileGen(P))",
     "/keep", "Zarn.Md5.FileGen(P) == Zarn.Md5.Gen('ordinary')"},
    {"a download's SavePath", Taken::Full, "box", "fetch(P)",
     "/got", "read(B .. '/got') == 'payload'"},
    {"Copy's full target", Taken::Full, "box", "Zarn.FileUtils.Copy('f.txt', P)",
     "/copied", "read(B .. '/copied') == 'ordinary'"},
};

/// Paths relative to a door's folder: zero bytes at the start, in the middle and at the end; backslashes alone and
/// mixed with "/"; "..", also behind a link; a rooted path (the test's folder is put in front); a long name.
const std::string kBelow[] = {
    std::string("\0", 1), std::string("\0x", 2), std::string("..\0", 3), std::string("..\0/x", 5),
    std::string("a/../..\0", 8), std::string("x\0.old", 6), "..\\..\\x", "..\\x", "..\\../x", "../..\\x", "a\\..\\..\\x",
    "../x", "a/../../x", "./../x", "lnk/../x", "lnk/../../x", "lnk\\..\\..\\x", "/x", std::string(5000, 'n'),
};

/// Paths after a door's full folder.
const std::string kFull[] = {
    std::string("/..\0", 4), std::string("/..\0/x", 6), std::string("/../saves\0.old", 14), std::string("/x\0", 3),
    "/lnk/..", "/lnk/../x", "/lnk/sub/..", "/lnk/./sub/..", "/\\x", "/a\\b", "/" + std::string(5000, 'n'),
};
// clang-format on

class OutsidePathsTest : public HostTest {
 protected:
  // The files come first and the Lua set-up after them. `f.txt` is the source for the two Copy
  // doors, and `payload` is what each download fetches.
  OutsidePathsTest() {
    folder.Write("web/payload", "payload");
    Write("assets/f.txt", "ordinary");
    // The rows in the table rely on these globals: `T` is the test's folder, `W` the data folder
    // and `URL` the address of the payload.
    Lua(fmt::format("T, W, URL = {}, {}, {}", LuaText(folder.Path()), LuaText(options.dataFolder),
                    LuaText(nginx.Url("/payload"))));
    // `try` turns a script error into a note, so a refused path does not end the test. `waiting`
    // is the flag that Run polls: `fetch` sets it before Start, `finish` clears it from the
    // callback, and `fetch` clears it itself when Start raises an error, because the wait would
    // otherwise have no callback to end it. `text` takes either a string or a byte array, which it
    // reads from index 0 to Length - 1.
    Lua(R"(updates, files = Zarn.UpdateManager.Instance, Zarn.FileUtils.Instance
           owner = Engine.SceneObject.New("owner")
           function read(path)
             local file = path and io.open(path, "rb")
             if not file then return nil end
             local text = file:read("*a") file:close() return text
           end
           function text(bytes)
             if type(bytes) ~= "userdata" then return bytes end
             local chars = {}
             for i = 0, bytes.Length - 1 do chars[#chars + 1] = string.char(bytes[i]) end
             return table.concat(chars)
           end
           function noteError(err) if err then note("error", err.Description) end end
           function finish(_, err) noteError(err) waiting = false end
           function fetch(path)
             local task = Zarn.HttpDownloadTask.New()
             task.SavePath = path
             task.OnTaskFinishCallback = function(...) finish(...) end
             waiting = true
             local ok, err = pcall(task.Start, task, URL)
             if not ok then waiting = false error(err, 0) end
           end
           function try(work)
             local ok, err = pcall(work)
             if not ok then note("error", err) end
           end
           files:AddSearchPath(W .. "/Update"))");
    // What the data folder already holds at this point belongs to the running host, so Rebuild
    // must spare it. The search paths are kept as well, with Update already among them, because
    // the AddSearchPath door extends the list.
    for (const auto& entry : fs::directory_iterator(options.dataFolder)) hostFiles.push_back(entry.path());
    roots = Zarn::FileUtils::Instance().SearchPathArray()->items;
  }

  /// The secret everywhere around the door's folder, and in it a link to a folder elsewhere.
  void Rebuild(const Door& door, std::string_view path) {
    // Only the top level is compared with the recorded entries. This also removes the door's
    // folder and its link from the previous run, and creating the link again below would fail if
    // the old one were still there.
    for (const auto& entry : fs::directory_iterator(options.dataFolder)) {
      if (std::ranges::find(hostFiles, entry.path()) == hostFiles.end()) fs::remove_all(entry.path());
    }
    // These lie beside the data folder, so the loop above does not reach them.
    for (const char* name : {"x", "elsewhere", "src"}) fs::remove_all(folder / name);
    // For a door whose folder is `box`, "../x" leads to data/x and "../../x" to the x at the top.
    // For a door on the data folder itself, three of these copies lie inside its folder from the
    // start.
    for (const char* name : {"x", "elsewhere/x", "data/x", "data/saves/x", "data/saves/precious"})
      folder.Write(name, kSecret);
    // What a path that names the link itself may reach.
    for (const char* name : {"elsewhere/inner/x", "elsewhere/inner/sub/keep"}) folder.Write(name, "behind the link");
    folder.Write("src/f", "ordinary");
    // `keep` and `sub/keep` give the ordinary calls something to read, move or delete.
    const fs::path inside = Inside(door);
    fs::create_directories(inside);
    Files::Write(inside / "keep", AsBytes("ordinary"));
    folder.Write(fs::relative(inside / "sub/keep", folder.Path()).native(), "ordinary");
    // The link makes ".." ambiguous. Shortened as text, "lnk/../x" is x in the door's own folder;
    // followed on disk, it is elsewhere/x, which holds the secret.
    fs::create_directory_symlink(folder / "elsewhere/inner", inside / "lnk");

    // What the manifest and the archive doors read: one line and one entry of that path.
    folder.Write("data/m.txt", fmt::format("version=2\n{}|h|7\n", path));
    // A relative door gets the tested path as the entry's name. For a full-path door the entry is
    // plainly "x", so that the target folder is the only thing under test.
    ZipWriter archive;
    archive.Add(door.taken == Taken::Below ? std::string(path) : "x", ToBytes("payload"), ZipWriter::kStored);
    Files::Write(folder / "a.zip", archive.Finish());
    // Two more archives serve the door that takes the archive's own path and appends ".zip". The
    // ordinary "/a" finds a.zip in the folder, while "/lnk/../x", followed on disk, would open
    // elsewhere/x.zip and unpack the secret.
    ZipWriter ordinary, secret;
    ordinary.Add("x", ToBytes("payload"), ZipWriter::kStored);
    Files::Write(inside / "a.zip", ordinary.Finish());
    secret.Add("x", ToBytes(kSecret), ZipWriter::kStored);
    Files::Write(folder / "elsewhere/x.zip", secret.Finish());
    // The list goes back to the constructor's roots, and cached entries are dropped because the
    // files on disk have just been replaced.
    Zarn::FileUtils::Instance().SearchPathArray()->items = roots;
    Zarn::FileUtils::Instance().PurgeCachedEntries();
  }

  // The empty name needs its own branch. Joining "" to a path adds a trailing slash, and the empty
  // last component would then match no entry in Around, so the door's own changes would count as
  // changes outside.
  fs::path Inside(const Door& door) const {
    return *door.folder ? fs::path(options.dataFolder) / door.folder : fs::path(options.dataFolder);
  }

  /// Every entry of the test's folder outside `inside`, less the game, with what it holds.
  std::map<std::string, std::string> Around(const fs::path& inside) const {
    std::map<std::string, std::string> seen;
    const fs::path top = inside.lexically_normal();
    for (auto entry = fs::recursive_directory_iterator(folder.Path()); entry != fs::recursive_directory_iterator();
         ++entry) {
      const fs::path& path = entry->path();
      // The comparison goes by whole components, not by characters, so a neighbour such as "box2"
      // is not taken for part of "box". Reaching the end of `top` means that the entry is the
      // door's folder or lies below it; its subtree is then skipped, as are the game and its
      // package.
      const auto [end, ignored] = std::mismatch(top.begin(), top.end(), path.begin(), path.end());
      if (end == top.end() || path == folder / "game" || path == options.packagePath) {
        entry.disable_recursion_pending();
        continue;
      }
      // The link test has to come first, because is_directory follows links. A link is recorded by
      // its target and a folder as "/", so that an empty folder that appears or vanishes shows up
      // too.
      seen[path] = entry->is_symlink()     ? "-> " + fs::read_symlink(path).native()
                   : entry->is_directory() ? "/"
                                           : Files::ReadText(path);
    }
    return seen;
  }

  /// The entries that came, went or changed.
  static std::string Changes(const std::map<std::string, std::string>& before,
                             const std::map<std::string, std::string>& after) {
    // The first pass finds what went or changed and the second what is new. An empty result means
    // that both pictures are equal.
    std::string changes;
    for (const auto& [path, content] : before) {
      const auto now = after.find(path);
      if (now == after.end())
        changes += " gone: " + path;
      else if (now->second != content)
        changes += " changed: " + path;
    }
    for (const auto& [path, content] : after) {
      if (!before.contains(path)) changes += " came: " + path;
    }
    return changes;
  }

  /// The files in `inside` that hold the secret: a door that reads outside may bring it in.
  static std::vector<std::string> SecretsIn(const fs::path& inside) {
    // A missing folder gives an empty list, which matters after doors that delete their folder.
    // Links are judged by their own status and not followed, so a link to the secret is not
    // counted as a copy of it.
    std::vector<std::string> found;
    if (!fs::is_directory(fs::symlink_status(inside))) return found;
    for (const auto& entry : fs::recursive_directory_iterator(inside)) {
      if (fs::is_regular_file(entry.symlink_status()) && Files::ReadText(entry.path()) == kSecret)
        found.push_back(entry.path());
    }
    return found;
  }

  /// Runs the door with the path, and waits for what it began.
  std::string Run(const Door& door, const std::string& path) {
    // The folder and the spelling are joined as plain text. The path operator would drop the
    // folder in front of a spelling that starts with "/", as all full ones do.
    const std::string full = door.taken == Taken::Below ? path : Inside(door).native() + path;
    // `waiting` starts as false, so a door that starts nothing in the background passes the first
    // wait at once. `B` and `P` remain set afterwards, and the `works` expression reads them.
    Lua(fmt::format("B, P, waiting = {}, {}, false try(function() {} end)", LuaText(Inside(door).native()),
                    LuaText(full), door.call));
    StepUntil("not waiting");
    // A deletion in the background sets its folder aside beside it, under a name that ends in "Temp".
    StepUntil([&] {
      for (const auto& entry : fs::recursive_directory_iterator(options.dataFolder)) {
        // The folder named just "Temp" is one of the doors' own and stays, so it must not hold up
        // the wait.
        if (entry.path().filename().native().ends_with("Temp") && entry.path().filename() != "Temp") return false;
      }
      return true;
    });
    Step(4);
    return Notes();
  }

  // The server is built before the constructor's body runs, so its page is written only
  // afterwards; it has to be there by the first fetch.
  const Nginx nginx{folder / "web"};
  std::vector<fs::path> hostFiles;
  std::vector<std::string> roots;
};

TEST_F(OutsidePathsTest, NoDoorReachesOutsideItsFolderAndOrdinaryNamesWork) {
  const std::string secretMd5 = Digest::Md5(AsBytes(kSecret));
  for (const Door& door : kDoors) {
    // The two lists have different lengths and so different array types. Both branches are turned
    // into spans because a conditional needs one common type.
    const auto& spellings =
        door.taken == Taken::Below ? std::span<const std::string>(kBelow) : std::span<const std::string>(kFull);
    // The path is a copy, since the rooted spelling is replaced below.
    for (std::string path : spellings) {
      if (path == "/x" && door.takesRooted) continue;
      // The test's folder is known only at run time, so "/x" stands in the table for the secret at
      // its top.
      if (path == "/x") path = folder / "x";
      Rebuild(door, path);
      const auto around = Around(Inside(door));
      // Copies of the secret that Rebuild itself put inside the door's folder are allowed, so only
      // those that appear during the call count. Both pictures must be taken after Rebuild and
      // before Run.
      const auto secrets = SecretsIn(Inside(door));
      SCOPED_TRACE(fmt::format("{} of {}", door.name, LuaText(path)));
      const std::string notes = Run(door, path);
      const std::string& where = notes;
      EXPECT_EQ(Changes(around, Around(Inside(door))), "") << where;
      for (const std::string& brought : SecretsIn(Inside(door))) EXPECT_THAT(secrets, Contains(brought)) << where;
      for (const std::string& read : {std::string("secret"), std::string("v7"), secretMd5})
        EXPECT_THAT(notes, Not(HasSubstr(read))) << where;
      // The doors exempt from this get their path from a manifest or an archive, not as a Lua
      // string.
      if (door.namesZeroByte && path.find('\0') != path.npos) {
        EXPECT_THAT(notes, HasSubstr("zero byte")) << where;
      }
      log.Take("");
    }

    SCOPED_TRACE(door.name);
    // The ordinary path goes through Rebuild as well, because the manifest and archive doors read
    // it from the files written there.
    Rebuild(door, door.ordinary);
    const std::string path = door.taken == Taken::Below ? door.ordinary : Inside(door).native() + door.ordinary;
    if (door.taken == Taken::Below) {
      // The parent folder is made beforehand, so that the outcome depends on the path alone:
      // "Lua/App/Main.lua" below Temp gets data/Temp/Lua/App.
      Files::CreateFolder(Inside(door) / std::string(Files::Folder(path)));
    }
    // Run gets the short form, since it puts the folder in front of full-path spellings itself.
    const std::string notes = Run(door, door.ordinary);
    EXPECT_THAT(notes, Not(HasSubstr("error"))) << door.name;
    EXPECT_EQ(Eval(door.works), "true") << door.name << ": " << notes;
    log.Take("");
  }
}

}  // namespace
