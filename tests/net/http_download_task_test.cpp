/*
 * Drives download tasks from Lua and checks the target file, the partial file beside it and the
 * callback's result. A partial file is the received bytes followed by a tail that records the
 * total and the count written; the next download to the same path reads the tail and asks for the
 * rest. Tests plant such files or let a server stall, then see which bytes survive. Planted bytes
 * are "x" where the server has digits, so the target shows whether a download resumed or began
 * again.
 */
#include <filesystem>

#include "app/game_application.h"
#include "platform/base/files.h"
#include "platform/base/text.h"
#include "rig/host_test.h"
#include "rig/web_servers.h"

namespace {

using testing::EndsWith;
using testing::HasSubstr;
using testing::StartsWith;
using Then = ScriptedServer::Then;

// Builds the 20 bytes that end a partial file: a four-letter marker, then both numbers as eight
// bytes each, lowest byte first. Tail(10, 4) is "vesk", 0A and seven zeros, 04 and seven zeros.
std::string Tail(std::int64_t total, std::int64_t written) {
  std::string tail = "vesk";
  for (const std::int64_t number : {total, written}) {
    for (int shift = 0; shift < 64; shift += 8) tail += static_cast<char>(number >> shift);
  }
  return tail;
}

class HttpDownloadTaskTest : public HostTest {
 protected:
  // The callback marks the task it is given, not a global, so two downloads can be awaited
  // separately. `task` and `progress` are globals that the next download overwrites.
  HttpDownloadTaskTest() {
    Lua(R"(function download(path, source)
             task = Zarn.HttpDownloadTask.New()
             task.SavePath = path
             task.OnTaskProgressCallback = function(_, count, total) progress = count .. "/" .. total end
             task.OnTaskFinishCallback = function(ended, err)
               if err then note(err.Code, err.Description) else note("ok") end
               ended.done = true
             end
             task:Start(source)
           end)");
  }

  void Begin(const std::string& url) { Lua(fmt::format("download('{}', '{}')", target, url)); }

  std::string Download(const std::string& url) {
    Begin(url);
    StepUntil("task.done");
    return Notes();
  }

  static std::string Content(const std::string& path) { return Files::IsFile(path) ? Files::ReadText(path) : "absent"; }
  void WritePartial(const std::string& content) { folder.Write("to/file.bin.download", content); }

  // `partial` is built from `target` and must stay declared after it. WritePartial writes to the
  // same place.
  const std::string target = folder / "to/file.bin";
  const std::string partial = target + ".download";
  ScriptedServer server;
};

TEST_F(HttpDownloadTaskTest, ResumesOnlyFromAValidTail) {
  folder.Write("web/digits", "0123456789");
  const Nginx nginx(folder / "web");
  // With "vesk" the bytes before the tail must match the written count exactly. With "wait" there
  // may be more, and the surplus is cut: "torn" goes and four bytes remain. Too few bytes, a total
  // unlike the server's 10, a count not below the total, a negative total, a damaged marker or a
  // file shorter than a tail all lead to a fresh start.
  const std::pair<std::string, std::string> cases[] = {
      {"xxxx" + Tail(10, 4), "xxxx456789"},
      {"xxxxtorn" + ReplaceAll(Tail(10, 4), "vesk", "wait"), "xxxx456789"},
      {"xxxx" + ReplaceAll(Tail(10, 5), "vesk", "wait"), "0123456789"},
      {"xxxx" + Tail(11, 4), "0123456789"},
      {"xxxx" + Tail(10, 3), "0123456789"},
      {"xxxx" + Tail(4, 4), "0123456789"},
      {"xxxx" + Tail(-1, 4), "0123456789"},
      {"xxxxV" + Tail(10, 4).substr(1), "0123456789"},
      {"short", "0123456789"}};
  for (const auto& [before, after] : cases) {
    WritePartial(before);
    EXPECT_EQ(Download(nginx.Url("/digits")), "ok");
    EXPECT_EQ(Content(target), after);
    EXPECT_EQ(Content(partial), "absent");
    // Progress includes the bytes kept from before, so a resumed download also ends at 10/10.
    EXPECT_EQ(Eval("progress"), "10/10");
  }
}

TEST_F(HttpDownloadTaskTest, ResumesBeyondFourGiB) {
  // 5 << 30 is 5,368,709,120, more than 32 bits can hold. Resizing creates both files without
  // writing their content, and only the three bytes of "end" remain to be fetched.
  constexpr std::int64_t kWritten = 5LL << 30;
  for (const char* sparse : {"web/huge", "to/file.bin.download"})
    std::filesystem::resize_file(folder.Write(sparse, ""), kWritten);
  Files::Append(folder / "web/huge", AsBytes("end"));
  Files::Append(partial, AsBytes(Tail(kWritten + 3, kWritten)));
  const Nginx nginx(folder / "web");
  EXPECT_EQ(Download(nginx.Url("/huge")), "ok");
  EXPECT_EQ(Eval("progress"), "5368709123/5368709123");
  EXPECT_EQ(std::filesystem::file_size(target), kWritten + 3);
}

TEST_F(HttpDownloadTaskTest, JudgesTheAnswerToAResume) {
  const std::string kept = "xxxx" + Tail(10, 4);
  const std::string part = "206 Partial Content";
  const struct {
    // The last two fields are the expected contents afterwards. Answers that start at byte 0
    // replace the kept bytes, and a broken transfer leaves a tail with the new count, such as
    // Tail(10, 6) after "45". A body that is too long, or a 416 naming a size other than 0,
    // removes the partial file; unusable headers and other statuses leave it as it was.
    std::string status, header, body, result, target, partial;
  } cases[] = {{"200 OK", "Content-Length: 10", "0123456789", "ok", "0123456789", "absent"},
               {part, "Content-Range: bytes 0-9/10", "0123456789", "ok", "0123456789", "absent"},
               {"200 OK", "Content-Length: 0", "", "ok", "", "absent"},
               {"416 No", "Content-Range: bytes */0", "", "ok", "", "absent"},
               {"416 No", "Content-Range: bytes */3", "", "416 ", "absent", "absent"},
               {part, "Content-Range: bytes 4-9/10", "45", "-1 Server disconnect", "absent", "xxxx45" + Tail(10, 6)},
               {"200 OK", "Content-Length: 10", "012", "-1 Server disconnect", "absent", "012" + Tail(10, 3)},
               {part, "Content-Range: bytes 4-9/10", "456789!", "-1 The body is longer", "absent", "absent"},
               {"200 OK", "Server: x", "0123456789", "-1 Content-Length is null", "absent", kept},
               {part, "Content-Range: bytes 4-9", "456789", "-1 Content-Range is null", "absent", kept},
               {part, "Content-Range: bytes 4-9/*", "456789", "-1 Content-Range is malformed", "absent", kept},
               {part, "Content-Range: bytes x-9/10", "456789", "-1 Content-Range is malformed", "absent", kept},
               {"204 Nothing Here", "Server: x", "", "204 Nothing Here", "absent", kept},
               {"503 Busy", "Content-Length: 4", "busy", "503 ", "absent", kept}};
  for (const auto& row : cases) {
    SCOPED_TRACE(row.header + " " + row.body);
    WritePartial(kept);
    server.Reply(row.status, {row.header}, row.body);
    // Only the beginning is compared, as a description may follow the code.
    EXPECT_THAT(Download(server.Url()), StartsWith(row.result));
    EXPECT_THAT(server.Requests().back(), HasSubstr("Range: bytes=4-\r\n"));
    EXPECT_EQ(Content(target), row.target);
    EXPECT_EQ(Content(partial), row.partial);
  }
}

TEST_F(HttpDownloadTaskTest, AsksAgainOnlyOnceWhenTheRangeStartsElsewhere) {
  WritePartial("xxxx" + Tail(10, 4));
  // The first answer starts at 5 instead of 4, so the task asks once more from 0. The second is
  // off again, and this ends the download rather than causing a third request.
  for (int i = 0; i < 2; ++i) server.Reply("206 Partial Content", {"Content-Range: bytes 5-9/10"}, "56789");
  EXPECT_THAT(Download(server.Url()), StartsWith("-1 The answer starts at byte 5"));
  EXPECT_THAT(server.Requests(), ElementsAre(HasSubstr("bytes=4-"), HasSubstr("bytes=0-")));
}

TEST_F(HttpDownloadTaskTest, ResumesOnAnotherHostAfterAStall) {
  ScriptedServer spare;
  server.Reply("200 OK", {"Content-Length: 10"}, "0123", Then::Stall);
  spare.Reply("206 Partial Content", {"Content-Range: bytes 4-9/10"}, "456789");
  // The first server stalls after four of ten bytes, and the spare supplies bytes 4 to 9. The
  // request stays a GET in spite of its body. The Lua long brackets keep the backslashes literal,
  // and SavePath gives them back as slashes.
  Lua(fmt::format(R"(local request = Zarn.HttpRequest.New('{}')
                     request.Timeout, request.CandidateHosts, request.HttpBody = 1, '{}', 'never sent'
                     download([[{}\to\file.bin]], request))",
                  server.Url(), spare.HostWithPort(), folder.Path()));
  StepUntil("task.done");
  EXPECT_EQ(Notes(), "ok");
  EXPECT_EQ(Eval("task.SavePath, task.FileName"), target + " file.bin");
  EXPECT_EQ(Content(target), "0123456789");
  EXPECT_THAT(spare.Requests(), ElementsAre(StartsWith("GET ")));
}

TEST_F(HttpDownloadTaskTest, ANewerDownloadTakesTheTargetOver) {
  server.Reply("200 OK", {"Content-Length: 10"}, "0123", Then::Stall);
  server.Reply("206 Partial Content", {"Content-Range: bytes 4-9/10"}, "456789");
  Begin(server.Url());
  // Four bytes must have arrived before the second download starts, since its scripted answer
  // begins at byte 4.
  StepUntil("progress == '4/10'");
  Lua("older = task");
  Begin(server.Url());
  StepUntil("task.done and older.done");
  const std::string notes = Notes();
  // The two callbacks may come in either order.
  EXPECT_THAT(Split(notes, ';'), testing::UnorderedElementsAre(
                                     EndsWith("-1999 Another download to the same path has started"), EndsWith("ok")));
  EXPECT_EQ(Content(target), "0123456789");
}

TEST_F(HttpDownloadTaskTest, RestartedScriptsResumeWhatTheOldOnesLeftRunning) {
  server.Reply("200 OK", {"Content-Length: 10"}, "0123", Then::Stall);
  server.Reply("206 Partial Content", {"Content-Range: bytes 4-9/10"}, "456789");
  Begin(server.Url());
  StepUntil("progress == '4/10'");
  Zarn::GameApplication::GetInstance()->Restart();
  // The restart clears the script globals, `download` among them, so the next task is set up by
  // hand.
  StepUntil("task == nil");

  Lua(fmt::format("task = Zarn.HttpDownloadTask.New() task.SavePath = '{}' task:Start('{}')", target, server.Url()));
  // The old task's callback belongs to closed scripts, so its end shows only as this log line. The
  // new task has no callback, and its success is read from the file.
  StepUntil([&] { return log.Take("closed scripts is dropped, as are its later calls: Zarn.HttpDownloadTask") == 1; });
  StepUntil([&] { return Content(target) == "0123456789"; });
}

TEST_F(HttpDownloadTaskTest, FileFaultsReachTheCallback) {
  // A plain file stands where the target's folder would have to be, so the folder cannot be
  // created.
  const std::string blocked = folder.Write("plain", "") + "/file";
  for (const auto& [path, result] :
       {std::pair(std::string(), "-1 File path is empty"), {blocked, "-1 cannot create"}}) {
    Lua(fmt::format("download('{}', '{}')", path, server.Url()));
    StepUntil("task.done");
    EXPECT_THAT(Notes(), StartsWith(result));
  }
  // Both faults are found before any server is contacted.
  EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
