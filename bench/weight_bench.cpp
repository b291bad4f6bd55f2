#include <malloc.h>

#include <algorithm>

#include "bench.h"
#include "platform/base/stopwatch.h"
#include "rig/process_measures.h"

namespace {

/// Scripts that fill objects after they have them and keep none.
class GrowthBench : public HostTest {
 protected:
  GrowthBench() {
    Lua(R"(chunk, keys, chunks = string.rep("x", 60000), {}, {}
           for k = 1, 16 do keys[k] = "key" .. k chunks[keys[k]] = chunk end
           megabyte = string.rep("y", 1048576)
           png = Engine.Texture.New(512, 512):EncodeToPng())");
  }

  /// The peak of resident memory while `count` objects are made, each filled by `fill` with about 1 MiB, and dropped.
  long PeakWhileFilling(std::string_view fill, int count) {
    Lua("collectgarbage()");
    Step();
    // So that what an earlier measure freed does not stand in for what this one takes.
    malloc_trim(0);
    ProcessMeasures::ForgetPeak();
    Lua(fmt::format("for i = 1, {} do local o {} end", count, fill));
    const long peak = ProcessMeasures::PeakResidentKiB();
    Lua("collectgarbage()");
    Step();
    return peak;
  }

  void Report(std::string_view kind, std::string_view fill) {
    PeakWhileFilling(fill, 1);
    const double one = static_cast<double>(PeakWhileFilling(fill, 1));
    const double many = static_cast<double>(PeakWhileFilling(fill, 500));
    ReportAtMost(fmt::format("peak memory while 500 {} of 1 MiB filled after they reached the script are dropped / "
                             "while one is",
                             kind),
                 many / one, 1.5);
  }
};

TEST_F(GrowthBench, Records) { Report("records", "o = Zarn.RPCData.New() o:FromTable(chunks)"); }

TEST_F(GrowthBench, WireObjects) {
  Report("wire objects", "o = Wire.WireObject.New() for k = 1, 16 do o:PutString(keys[k], chunk) end");
}

TEST_F(GrowthBench, Requests) {
  Report("requests", "o = Zarn.HttpRequest.New('http://127.0.0.1/') o.HttpBody = megabyte");
}

TEST_F(GrowthBench, Textures) { Report("textures", "o = Engine.Texture.New(1, 1) o:LoadImage(png)"); }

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
  ReportAtMost("reading a child of 40 levels, each holding the next twice / of 10 levels", forty / ten, 5);
}

}  // namespace
