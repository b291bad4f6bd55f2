/*
 * Compares the steps of a game update, as Lua scripts ask for them, with command-line tools: a
 * download with curl, an unpacking with unzip and a digest with md5sum. The manifest test compares
 * two sizes of the same job instead, to show how its time grows. Jobs that end in a callback go
 * through Await, which steps frames until the script's global `done` turns true. The scripts find
 * their files under `root`, which the constructor points at the test's data folder.
 */
#include <sys/resource.h>

#include <random>

#include "bench.h"
#include "platform/base/files.h"
#include "platform/base/zip_writer.h"
#include "rig/programs.h"
#include "rig/web_servers.h"

namespace {

class UpdateBench : public HostTest {
 protected:
  UpdateBench() {
    Files::CreateFolder(folder / "data");
    Lua(fmt::format("root = '{}/'", folder / "data"));
  }

  /// Written piece by piece, so that the process's peak memory stays low.
  std::string WriteLargeFile() {
    const std::string path = folder / "data/large";
    Bytes piece(1 << 20);
    std::ranges::generate(piece, std::minstd_rand());
    for (int i = 0; i < 256; ++i) Files::Append(path, piece);
    return path;
  }

  static double PeakMebibytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives ru_maxrss in KiB. It is a high-water mark that does not fall again, so a caller
    // takes it before and after the work and subtracts.
    return static_cast<double>(usage.ru_maxrss) / 1024;
  }

  /// Frames are so short here that the run loop's two items a frame do not set the pace.
  void Await(std::string_view script) {
    Lua(script);
    // The script must set `done` to false before its job starts, or the true left by an earlier
    // round would end the wait at once.
    for (; Eval("done") != "true"; Step(8)) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
};

TEST_F(UpdateBench, Download) {
  WriteLargeFile();
  const Nginx nginx(folder / "data");
  const std::string script = fmt::format(R"(local task = Zarn.HttpDownloadTask.New()
                                            task.SavePath, done = root .. "copy", false
                                            task.OnTaskFinishCallback = function(_, err) done = true assert(not err) end
                                            task:Start("{}"))",
                                         nginx.Url("/large"));
  const std::string command = fmt::format("rm -f {0}; curl -s -o {0} {1}", folder / "data/copy", nginx.Url("/large"));
  const double before = PeakMebibytes();
  ReportAtMost("256 MiB download / curl -o", TimeRatio([&] { Await(script); }, [&] { RunCommand(command); }), 1.2);
  ReportAtMost("MiB of memory that it adds to the peak", PeakMebibytes() - before, 16);
}

TEST_F(UpdateBench, Unzip) {
  ZipWriter writer;
  std::minstd_rand random;
  for (int i = 0; i < 2000; ++i) {
    if (i % 100 == 0) writer.Add(fmt::format("folder{}/", i / 100), {});
    // Sizes run from 0 to 15,999 bytes, so a file may be empty. The eight letters used below leave
    // the content compressible.
    Bytes content(random() % 16'000);
    std::ranges::generate(content, [&] { return 'a' + random() % 8; });
    writer.Add(fmt::format("folder{}/file{}", i / 100, i), std::move(content));
  }
  Files::Write(folder / "data/a.zip", writer.Finish());
  // Both sides count on the same number, so each run unpacks into a new folder and unzip has no
  // existing files to ask about.
  int round = 0;
  const auto ours = [&] {
    Await(fmt::format(R"(local job = Zarn.Unzip.Create(root .. "a.zip", root .. "out{}")
                         job.OnUnzipFinishCallback, done = function(_, err) done = true assert(not err) end, false
                         job:Open()
                         job:AsynUnzip())",
                      ++round));
  };
  const auto theirs = [&] { RunCommand(fmt::format("unzip -q {0}/a.zip -d {0}/out{1}", folder / "data", ++round)); };
  ReportAtMost("unzip of 2,000 files / unzip -q", TimeRatio(ours, theirs), 1.0);
}

TEST_F(UpdateBench, Md5) {
  const std::string path = WriteLargeFile();
  const auto ours = [&] { Lua("assert(#Zarn.Md5.FileGen(root .. 'large') == 32)"); };
  ReportAtMost("FileGen / md5sum",
               TimeRatio(
                   ours, [&] { RunCommand("md5sum " + path); }, 3),
               1.1);
}

TEST_F(UpdateBench, Manifests) {
  const auto comparing = [&](int lines) {
    for (int version : {1, 2}) {
      std::string text = fmt::format("version={}\n", version);
      // Digests are i in version 1 and 2i in version 2. Of 50,000 lines, those from 25,000 on have
      // digests of 50,000 and more in version 2, which version 1 has nowhere; that is the half the
      // script expects.
      for (int i = 0; i < lines; ++i) text += fmt::format("Lua/file{}.lua|{:032x}|{}\n", i, i * version, i);
      folder.Write(fmt::format("data/{}-{}", lines, version), text);
    }
    return [this, lines] {
      Lua(fmt::format(R"(local updates = Zarn.UpdateManager.Instance
                         local old, new = updates:ParseFromTemp(root .. "{0}-1"), updates:ParseFromTemp(root .. "{0}-2")
                         assert(updates:DifferentInfo(old, new).Count == {0} / 2)
                         old, new = nil, nil
                         collectgarbage())",
                      lines));
    };
  };
  // Linear growth gives 2 and a little for the caches, quadratic growth 4.
  ReportAtMost("two manifests of 100,000 lines / of 50,000", TimeRatio(comparing(100'000), comparing(50'000)), 3);
}

}  // namespace
