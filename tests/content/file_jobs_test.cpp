/*
 * Drives the unzip, copy and delete jobs from Lua and checks what they leave on disk, above all
 * around symbolic links, broken input and jobs cut short. The fixture's scripts create a job, note
 * its progress and finish events, and set done at the end; Await runs a script, steps frames until
 * then and returns the notes. Jobs work either at once or in the background, and the same folder
 * serves as source and target throughout a test.
 */
#include <sys/resource.h>

#include <csignal>
#include <filesystem>

#include "content/jobs/file_tree.h"
#include "content/zip_helper.h"
#include "platform/base/zip_reader.h"
#include "platform/base/zip_writer.h"
#include "rig/host_test.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

class FileJobsTest : public HostTest {
 protected:
  FileJobsTest() {
    Lua(fmt::format("root = '{}/'", folder.Path()));
    // unzip and copy return the job and also leave it in the global job, so a script can write
    // unzip():AddIgnoreEntry(...) job:AsynUnzip(). Both reset done, which Await relies on when a
    // test runs several jobs.
    Lua(R"(local function progress(_, count, total) note(count .. "/" .. total) end
           local function finish(_, err)
             if err then note(err.Domain, err.Code, err.Description) else note("ok") end
             done = true
           end
           function unzip()
             job, done = Zarn.Unzip.Create(root .. "a.zip", root .. "out"), false
             job.OnUnzipProgressCallback = function(...) progress(...) end
             job.OnUnzipFinishCallback = function(...) finish(...) end
             job:Open()
             return job
           end
           function copy(from, to, clean)
             job, done = Zarn.FileCoper.Create(root .. from, root .. to), false
             job.OnHandleFileProgressCallback, job.OnHandleFileFinishCallback = progress, finish
             job.CleanDest = clean or false
             job:Open()
             return job
           end)");
  }

  /// Every file holds "content of <name>", uncompressed.
  void Archive(const std::vector<std::string>& names) {
    // Entries are stored as they are, so that a test can find an entry's text in the archive's
    // bytes and spoil it.
    ZipWriter writer;
    for (const std::string& name : names)
      writer.Add(name, ToBytes(name.ends_with('/') ? "" : "content of " + name), ZipWriter::kStored);
    Files::Write(folder / "a.zip", writer.Finish());
  }

  std::string Await(std::string_view script) {
    Lua(script);
    StepUntil("done");
    return Notes();
  }

  std::string Listing(std::string_view name) {
    std::string listing;
    for (const std::string& file : Zarn::FilesBelow(folder / name)) listing += (listing.empty() ? "" : " ") + file;
    return listing;
  }
};

TEST_F(FileJobsTest, UnzipsInTheBackground) {
  Archive({"a/", "a/skip/", "a/skip/b", "skip/c"});
  // The old file is longer than the new one, so its tail would remain if it were overwritten
  // without being cut.
  folder.Write("out/a/skip/b", "older and longer than what replaces it");
  // After C++ and Lua have each halved the backslashes the pattern is skip\, which matches skip/
  // at the start of an entry name: skip/c is left out, a/skip/b is not. Ignored entries still
  // count, hence 4/4.
  EXPECT_EQ(Await("unzip():AddIgnoreEntry('skip\\\\') job:AsynUnzip()"), "1/4; 2/4; 3/4; 4/4; ok");
  EXPECT_EQ(Listing("out"), "a/skip/b");
  EXPECT_EQ(Files::ReadText(folder / "out/a/skip/b"), "content of a/skip/b");
  // The archive is closed once the job has finished.
  EXPECT_THAT(LuaError("job:EntryCount()"), HasSubstr("not open"));
}

TEST_F(FileJobsTest, UnzipsStepByStep) {
  Archive({"a", "b", "no/folder"});
  Lua("unzip():UnZipSync()");
  EXPECT_EQ(Listing("out"), "a");
  // Step by step, a and b succeed, and no/folder gives false because its parent folder is not
  // there. The failure is kept in job.Error and does not stop a later UnzipEntry by name.
  Lua("job:BeginUnzip() while job:HasNextEntry() do note(job:UnzipNextEntry()) end");
  EXPECT_EQ(Notes(), "true; true; false");
  EXPECT_EQ(Eval("job.Error.Domain, job:UnzipEntry('b')"), "-2000 true");
  EXPECT_THAT(LuaError("job:UnzipNextEntry()"), HasSubstr("no current entry"));
  EXPECT_THAT(LuaError("job:UnzipEntry('c')"), HasSubstr("holds no c"));
  // OpenWithStream takes the archive's bytes, not a path, and answers false when they are no
  // archive.
  EXPECT_EQ(Eval("job:OpenWithStream('no archive'), job:OpenWithStream(io.open(root .. 'a.zip'):read('*a'))"),
            "false true");
}

TEST_F(FileJobsTest, ACallbackThatFailsIsToldOnceWhereItFailed) {
  Archive({"a"});
  Lua("event = Zarn.UnzipEvent.New(unzip()); event.EventType = Zarn.UnzipEvent.UnzipProgress");
  Lua("job.OnUnzipProgressCallback = function() error('boom') end");
  // The message has to begin with the place of the error in the script, named a single time on its
  // way through the callback.
  EXPECT_THAT(LuaError("event:Operate()"), StartsWith("test:1: boom\n"));
}

TEST_F(FileJobsTest, UnzipWritesNothingOutsideItsTarget) {
  const std::string precious = folder.Write("outside/precious", "kept");
  Files::CreateFolder(folder / "out");
  // out/link leads to a folder outside the target and out/file to a file there. An entry may
  // therefore leave the target through "..", through an absolute path or through a link already on
  // disk.
  fs::create_directory_symlink(folder / "outside", folder / "out/link");
  fs::create_symlink(precious, folder / "out/file");
  for (const std::string& name : std::vector<std::string>{"../outside/x", "a/../../outside/x/", folder / "outside/x",
                                                          "link/precious", "link/x/"}) {
    Archive({name, "after"});
    // The job ends at the refused entry: progress stops at 1/2, and the listing below shows that
    // "after" was not written.
    EXPECT_THAT(Await("unzip():AsynUnzip()"), StartsWith("1/2; -2000 -1 " + name + " leads"));
  }
  Archive({"file"});
  // A link in the place of the file itself is no reason to refuse. It is replaced by a real file,
  // and what it pointed to keeps its text.
  EXPECT_EQ(Await("unzip():AsynUnzip()"), "1/1; ok");
  EXPECT_EQ(Listing("out"), "file");
  EXPECT_FALSE(fs::exists(folder / "outside/x"));
  EXPECT_EQ(Files::ReadText(precious), "kept");
}

TEST_F(FileJobsTest, EveryFaultEndsWithTheFinishEventAndLeavesNoBrokenFile) {
  EXPECT_THAT(Await("unzip():AsynUnzip()"), StartsWith("-2000 -1 "));
  EXPECT_EQ(Await("copy('absent', 'out'):AsynHandleFile()"), "0 -1 " + (folder / "absent") + " is not exist!");

  Archive({"good", "bad"});
  // The replacement has the same length, so sizes and offsets in the archive still fit and the
  // checksum alone gives the change away.
  folder.Write("a.zip", ReplaceAll(Files::ReadText(folder / "a.zip"), "content of bad", "CONTENT of bad"));
  EXPECT_THAT(Await("unzip():AsynUnzip()"), HasSubstr("CRC"));
  EXPECT_EQ(Listing("out"), "good");

  // A limit on the size of files stands in for a full disk.
  folder.Write("large", std::string(2 << 20, 'x'));
  rlimit usual{};
  getrlimit(RLIMIT_FSIZE, &usual);
  // The file is 2 MiB and the limit 1 MiB. The hard limit is kept, as a process without privileges
  // could not raise it again.
  const rlimit tight{1 << 20, usual.rlim_max};
  // Passing the limit sends SIGXFSZ, which ends the process by default. With the signal ignored,
  // the write returns an error that the job can report. Both settings hold for the whole process
  // and are put back before anything else is written.
  const auto handler = std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &tight);
  const std::string result = Await("copy('large', 'out/large'):AsynHandleFile()");
  setrlimit(RLIMIT_FSIZE, &usual);
  std::signal(SIGXFSZ, handler);
  EXPECT_THAT(result, StartsWith("0 -1 cannot write"));
  EXPECT_EQ(Listing("out"), "good");
}

TEST_F(FileJobsTest, CopiesTreesAndFiles) {
  // This name contains the full path of the source folder again, as in deep/tmp/t/from/x. A copy
  // that swapped source for target wherever it occurs in the path would send the file astray.
  const std::string echo = "deep" + (folder / "from/x");
  for (const std::string& name : {std::string("a"), std::string("b/c.meta"), echo}) folder.Write("from/" + name, name);
  folder.Write("to/stale", "");
  // Three files are counted and two copied: the ignored .meta file is part of the total but brings
  // no event. Its folder b is still created.
  EXPECT_EQ(Await("copy('from', 'to', true):AddIgnoreEntry('.meta') job:AsynHandleFile()"), "1/3; 2/3; ok");
  EXPECT_EQ(Listing("to"), "a " + echo);
  EXPECT_TRUE(Files::IsFolder(folder / "to/b"));

  // A single file reports no progress, and the missing folder new is made for it.
  EXPECT_EQ(Await("copy('from/a', 'new/name'):AsynHandleFile()"), "ok");
  EXPECT_EQ(Files::ReadText(folder / "new/name"), "a");
}

TEST_F(FileJobsTest, ACopyNeverDestroysItsSourceOrCleansForNothing) {
  folder.Write("to/inner/a", "a");
  // In order: a source that does not exist, a target that contains the source, and the same folder
  // with and without a slash at its end. All must be refused before the target is cleaned, or the
  // file would be lost.
  for (const char* arguments : {"'absent', 'to', true", "'to/inner', 'to', true", "'to', 'to/', true", "'to', 'to'"}) {
    EXPECT_NE(LuaError(fmt::format("copy({}):SyncHandleFile()", arguments)), "");
    EXPECT_EQ(Files::ReadText(folder / "to/inner/a"), "a") << arguments;
  }
}

TEST_F(FileJobsTest, DeletesUnderAFreeNameAndFollowsNoLink) {
  for (const char* name : {"old/a/b", "oldTemp/stale", "kept/c"}) folder.Write(name, "");
  fs::create_directory_symlink(folder / "kept", folder / "old/link");
  // The folder is first renamed and then deleted in the background, so old is gone without a frame
  // having passed. oldTemp is taken, which makes the free name oldTempTemp. The link inside is
  // removed without touching kept.
  Lua("Zarn.FileDeleter.Create(root .. 'old/'):AsynHandleFile()");
  EXPECT_FALSE(fs::exists(folder / "old"));
  StepUntil([&] { return !fs::exists(folder / "oldTempTemp"); });
  EXPECT_EQ(Listing("oldTemp") + " " + Listing("kept"), "stale c");

  Lua("job = Zarn.FileDeleter.Create(root .. 'kept/c') note(job:Open()) job:SyncHandleFile() note(job:Open(), "
      "job.Error.Code)");
  EXPECT_EQ(Notes(), "true; false -1");
  EXPECT_EQ(Listing("kept"), "");
}

TEST_F(FileJobsTest, AFolderGivenAsALinkIsTheLinkAlone) {
  folder.Write("kept/c", "");
  folder.Write("from/a", "");
  // With "/" or "/." at the end, the system would follow the link into kept. The job has to act on
  // the link: delete it, or put a real folder in its place when copying.
  for (const char* job : {"Zarn.FileDeleter.Create(root .. 'link/'):SyncHandleFile()",
                          "Zarn.FileDeleter.Create(root .. 'link/.'):AsynHandleFile()",
                          "copy('from', 'link/./', true):SyncHandleFile()"}) {
    fs::create_directory_symlink(folder / "kept", folder / "link");
    Lua(job);
    // symlink_status looks at the link itself, where a plain exists would look at what it points
    // to.
    StepUntil([&] { return !fs::exists(fs::symlink_status(folder / "linkTemp")); });
    EXPECT_EQ(Listing("kept"), "c") << job;
    EXPECT_FALSE(fs::is_symlink(folder / "link")) << job;
    fs::remove_all(folder / "link");
  }
}

TEST_F(FileJobsTest, APathThroughALinkAndUpIsReadAsItIsWritten) {
  // "w/lnk" points at "outer/inner"; the system takes "w/lnk/sub/.." for "outer/inner", and "w/lnk/.." for "outer".
  folder.Write("from/a", "");
  const auto rebuild = [&] {
    fs::remove_all(folder / "w");
    for (const char* name : {"outer/sibling", "outer/inner/precious", "outer/inner/sub/kept", "w/other"})
      folder.Write(name, "");
    fs::create_directory_symlink(folder / "outer/inner", folder / "w/lnk");
  };
  // Lists what is in w with "@" after links. "gone" is kept apart from the empty text of a folder
  // that exists but holds nothing. The names are sorted because the iterator promises no order.
  const auto describe = [&] {
    if (!fs::exists(fs::symlink_status(folder / "w"))) return std::string("gone");
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(folder / "w"))
      names.push_back(entry.path().lexically_relative(folder / "w").native() + (entry.is_symlink() ? "@" : ""));
    std::ranges::sort(names);
    std::string text;
    for (const std::string& name : names) text += (text.empty() ? "" : " ") + name;
    return text;
  };
  // The two texts are what describe must give afterwards, the first when the path names lnk, the
  // second when it names w. Cleaning w leaves "", deleting it leaves "gone", and copying onto lnk
  // turns the link into a real folder holding a.
  const struct {
    const char* operation;
    const char *onTheLink, *onTheFolder;
  } operations[] = {{"Zarn.FileUtils.Instance:CleanDirectory({})", "lnk@ other", ""},
                    {"Zarn.FileUtils.Instance:DeleteDirectory({})", "other", "gone"},
                    {"Zarn.FileDeleter.Create({}):SyncHandleFile()", "other", "gone"},
                    {"job = Zarn.FileCoper.Create(root .. 'from', {}) job.CleanDest = true job:SyncHandleFile()",
                     "lnk lnk/a other", "a"}};
  // The relative paths below need the test folder as working folder. before is initialized ahead
  // of the constructor's body and so holds the former folder, which the destructor restores even
  // when the test leaves early.
  struct WorkingFolder {
    explicit WorkingFolder(const std::string& path) { fs::current_path(path); }
    ~WorkingFolder() { fs::current_path(before); }
    const fs::path before = fs::current_path();
  } working(folder.Path());
  for (const auto& [operation, onTheLink, onTheFolder] : operations) {
    for (const std::string& path : {folder / "w/lnk/sub/..", folder / "w/lnk/./sub/..", std::string("w/lnk/sub/../"),
                                    folder / "w/lnk/..", std::string("w/lnk/../")}) {
      rebuild();
      // As written, w/lnk/sub/.. is w/lnk, while w/lnk/.. is w. CleanDirectory refuses a link and
      // changes nothing; the other operations replace or remove it. In no case may anything in
      // outer change.
      const bool namesTheLink = !path.ends_with("lnk/..") && !path.ends_with("lnk/../");
      const std::string script = fmt::format(fmt::runtime(operation), "'" + path + "'");
      if (Contains(operation, "CleanDirectory") && namesTheLink) {
        EXPECT_THAT(LuaError(script), HasSubstr("is a link")) << script;
      } else {
        Lua(script);
      }
      EXPECT_EQ(describe(), namesTheLink ? onTheLink : onTheFolder) << script;
      EXPECT_EQ(Listing("outer"), "inner/precious inner/sub/kept sibling") << script;
    }
  }
}

TEST_F(FileJobsTest, ScriptsMayCloseAJobOrQuitWhileItRuns) {
  std::vector<std::string> names;
  for (int i = 0; i < 300; ++i) names.push_back(std::to_string(i));
  Archive(names);
  // Closing the job, changing its ignore list and dropping the last script reference must not
  // disturb the run: all 300 files arrive and the finish event still comes.
  EXPECT_THAT(Await("unzip():AsynUnzip() job:Close() job:AddIgnoreEntry('1') job = nil collectgarbage()"),
              testing::EndsWith("; ok"));
  EXPECT_EQ(Zarn::FilesBelow(folder / "out").size(), 300);
  // Twenty-four jobs are started and the application is torn down without a frame in between,
  // while they may still be running.
  Lua("for i = 1, 12 do copy('out', 'copy' .. i):AsynHandleFile() unzip():AsynUnzip() end");
  application.reset();
}

TEST_F(FileJobsTest, ZipHelperNamesEntriesWithSlashes) {
  const std::string file = folder.Write("tree/a/b.txt", "bee");
  ZipHelper::ZipFileDirectory(folder / "tree", folder / "tree.zip");
  EXPECT_EQ(AsText(ZipReader::FromFile(folder / "tree.zip").Read("a/b.txt")), "bee");
  // A single file is stored under its bare name, a folder's files under their path below that
  // folder.
  ZipHelper::ZipFile(file, folder / "one.zip", 9, 2);
  EXPECT_EQ(AsText(ZipReader::FromFile(folder / "one.zip").Read("b.txt")), "bee");
  // The missing source is noticed before the target is created.
  EXPECT_EQ(FailureOf([&] { ZipHelper::ZipFile("absent", folder / "none.zip"); }), "指定要压缩的文件: absent 不存在!");
  EXPECT_FALSE(fs::exists(folder / "none.zip"));
}

}  // namespace
