#include <algorithm>

#include "bench.h"
#include "platform/base/stopwatch.h"
#include "platform/bridge/bridge.h"

namespace {

/// A kind of keyed container that scripts fill, and the Lua of its calls. `c` is the container, `k` a key.
struct Kind {
  const char* name;
  const char* make;
  const char* get;
  const char* put;
  /// Empty for a kind that cannot remove.
  const char* remove;
};

constexpr Kind kKinds[] = {
    {"Lib.StringMap, as a manifest's PathList", "Zarn.Manifest.New().PathList", "c:Get(k)", "c:Set(k, k)",
     "c:Remove(k)"},
    {"a manifest's List", "Zarn.Manifest.New().List", "c:Get(k)", "c:Set(k, info)", "c:Remove(k)"},
    {"Wire.WireObject", "Wire.WireObject.New()", "c:GetInt(k)", "c:PutInt(k, 1)", ""},
};

/// Times calls on containers of 2,500 keys and of 40,000, in turn, and reports the ratio of the best times per call.
class KeyedBench : public HostTest {
 protected:
  KeyedBench() {
    Lua(R"(info = Zarn.Manifest.Info.New()
           keys, fresh = {}, {}
           for i = 1, 40000 do keys[i] = "key" .. i end
           for i = 1, 40000 do fresh[i] = "fresh" .. i end
           -- The keys that the calls touch: 2,500 that were put one after the other, from the middle of the container.
           function touched(size)
             local picked = {}
             for i = 1, 2500 do picked[i] = keys[(size / 2 + i - 1) % size + 1] end
             return picked
           end)");
  }

  /// `keys` picks the keys of the calls: "fresh" ones or those "touched" among the present. Gets are 2,500 calls; puts
  /// of new keys double the container, so that each size pays once for making room; removes take a sixteenth of the
  /// keys away, so that the container stays about as full as it was.
  void Report(const Kind& kind, std::string_view operation, std::string_view call, std::string_view keys) {
    // Made once, so that the interpreter compiles the loop once for both sizes.
    Lua(fmt::format("function run(calls) for i = 1, calls do local k = picked[i] {} end end", call));
    const Bridge::Function run = Bridge::State::Get().GetFunction("run");
    double best[2] = {1e9, 1e9};
    // The container is made anew before each timing, so that each starts at its size.
    for (int round = 0; round < 21; ++round) {
      for (int big = 0; big < 2; ++big) {
        const int size = big ? 40000 : 2500;
        const int calls = operation == "get" ? 2500 : operation == "remove" ? size / 16 : size;
        Lua(fmt::format(R"(c = {}
                           for i = 1, {} do local k = keys[i] {} end
                           picked = {}
                           collectgarbage())",
                        kind.make, size, kind.put, keys == "fresh" ? "fresh" : fmt::format("touched({})", size)));
        const Stopwatch stopwatch;
        run.Call(calls);
        best[big] = std::min(best[big], stopwatch.Seconds() / calls);
      }
    }
    ReportAtMost(fmt::format("{} per call, 40,000 keys / 2,500: {}", operation, kind.name), best[1] / best[0], 1.5);
  }
};

TEST_F(KeyedBench, Get) {
  for (const Kind& kind : kKinds) Report(kind, "get", kind.get, "touched");
}

TEST_F(KeyedBench, PutOfANewKey) {
  for (const Kind& kind : kKinds) Report(kind, "put of a new key", kind.put, "fresh");
}

TEST_F(KeyedBench, Remove) {
  for (const Kind& kind : kKinds) {
    if (*kind.remove) Report(kind, "remove", kind.remove, "touched");
  }
}

}  // namespace
