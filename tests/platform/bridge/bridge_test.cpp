/*
 * Binds a small test class to Lua and checks what crosses between the two sides: values, errors,
 * callbacks and object lifetimes. `SetUp` starts the host, runs `BindGadget` and stores one object
 * both as the script's `g` and in a static slot, so `Kept()` reaches the same object from C++.
 * Some effects wait for a frame, which is why tests collect garbage and then call `Step`. Errors
 * with no script caller to catch them go to the log, where `log.Take` counts and removes them.
 */
#include "platform/bridge/bridge.h"

#include <thread>

#include "app/game_application.h"
#include "rig/host_test.h"
#include "script_api/callbacks/delegate_factory.h"

namespace {

using Bridge::Opt;
using testing::HasSubstr;

enum class Mood { Calm, Cross };
ENUM_NAMES(Mood, "Test.Mood", Calm, Cross);

// `OnNumber` and `OnOther` have the same signature but different names, and one cannot be assigned
// to the other.
struct Gadget : Object {
  OBJECT(Object, "Test.Gadget");

  using OnNumber = Callback<void(int), "Test.Gadget.OnNumber">;
  using OnOther = Callback<void(int), "Test.Gadget.OnOther">;
  using Asks = Callback<bool(), "Test.Gadget.Asks">;
  using Unlisted = Callback<void(), "Test.Gadget.Unlisted">;

  struct Statics {
    Ref<Gadget> kept;
  };

  int Add(int a, int b) const { return a + b; }

  int number = 0;
  std::optional<std::string> text;
  Vector3 place;
  Mood mood = Mood::Calm;
  std::int64_t big = 0;
  std::vector<std::string> words;
  Bytes bytes;
  Ref<StringList> list = New<StringList>();
  OnNumber onNumber;
  OnOther onOther;
  Asks asks;
  Unlisted unlisted;
};

// It gets no binding, so scripts see its objects as their nearest bound base, `Gadget`.
struct UnboundGadget : Gadget {
  OBJECT(Gadget, "Test.UnboundGadget");
};

struct LazyGadget : Gadget {
  OBJECT(Gadget, "Test.LazyGadget");
};

void BindGadget(Bridge::State& state) {
  // This binding runs only when the class is needed, through `require` or when such an object
  // reaches a script. Until then `Test.LazyGadget` is nil.
  state.Preload(LazyGadget::kType, [](Bridge::State& later) { later.Class<LazyGadget>().Constant("lazy", true); });
  // `Unlisted` gets a variable but no `Kind`, so assigning a function to it is an error, which one
  // of the tests expects.
  state.Class<Gadget>()
      .Method<&Gadget::Add>("Add")
      .Method<[](Gadget&, int, Opt<bool>) { return "number"; }, [](Gadget&, std::string) { return "text"; }>("Pick")
      .Method<[](Gadget& self, int value) { self.onNumber(value); }>("Raise")
      .Method<[](const Gadget&, const Gadget& other) { return other.number; }>("NumberOf")
      .Method<[](Gadget& self) { return std::tuple(self.asks(), "asked"); }>("Ask")
      .Function<[]() -> Ref<Gadget> { return New<UnboundGadget>(); }>("Unbound")
      .Function<[]() -> Ref<Gadget> { return New<LazyGadget>(); }>("Lazy")
      .Constructor<>()
      .Variable<&Gadget::number>("number")
      .ReadOnly<&Gadget::number>("fixed")
      .Variable<&Gadget::text>("text")
      .Variable<&Gadget::place>("place")
      .Variable<&Gadget::mood>("mood")
      .Variable<&Gadget::big>("big")
      .Variable<&Gadget::words>("words")
      .Variable<&Gadget::bytes>("bytes")
      .Variable<&Gadget::list>("list")
      .Variable<&Gadget::onNumber>("onNumber")
      .Variable<&Gadget::onOther>("onOther")
      .Variable<&Gadget::asks>("asks")
      .Variable<&Gadget::unlisted>("unlisted")
      .StaticVariable<&Gadget::Statics::kept>("kept")
      .Kind<Gadget::OnNumber>()
      .Kind<Gadget::OnOther>()
      .Kind<Gadget::Asks>();
  DelegateFactory::Init(state);
}

class BridgeTest : public HostTest {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Start());
    Bridge::State::Get().Protect([](lua_State*) { BindGadget(Bridge::State::Get()); });
    Lua("Gadget = Test.Gadget; g = Gadget.New(); Gadget.kept = g");
  }

  // Dereferences the slot, so it must not be called once a script has set `Gadget.kept` to nil.
  static Gadget& Kept() { return *Engine::Service<Gadget::Statics>().kept; }
};

TEST_F(BridgeTest, ValuesCrossInBothDirections) {
  // Numbers passed as int are cut towards zero, so 2.9 and '-1.9' add up to 1. 9007199254740993
  // lies just above 2^53, where a double would lose the last digit. Wrapped lists count from 0,
  // whereas the table from `ToTable` counts from 1.
  const std::pair<const char*, const char*> cases[] = {
      {"return g:Add(2.9, '-1.9')", "1"},
      {"return g:Pick(1), g:Pick(1, true), g:Pick('a')", "number number text"},
      {"g.number = 4; return g:NumberOf(g), Gadget.NumberOf(g, g)", "4 4"},
      {"note(g.text); g.text = 12; return takeNotes(), g.text", "nil 12"},
      {"g.place = Vector2.New(1, 2); return g.place + Vector3.one", "(2, 3, 1)"},
      {"g.mood = Lib.Enum('Test.Mood', 'Cross'); return g.mood, g.mood:ToInt(), g.mood == g.mood", "Cross 1 true"},
      {"g.big = Lib.Int64.New('9007199254740993'); return g.big + 2, g.big % 10, -g.big < g.big",
       "9007199254740995 3 true"},
      {"g.big = 9007199254740993LL; local a = g.big g.big = 18446744073709551615ULL; return a, g.big",
       "9007199254740993 -1"},
      {"g.words = {'a', 'b'}; return g.words.Length, g.words[1], #g.words:ToTable()", "2 b 2"},
      {"g.bytes = 'a\\0b'; g.bytes = g.bytes; return g.bytes[2], #g.bytes:ToText()", "98 3"},
      {"g.list:Add('x'); g.list[0] = 'y'; return g.list.Count, g.list[0]", "1 y"},
      {"local m = Lib.StringMap.New(); m:Add('k', 'v'); return m:Get('k'), m:ToTable().k", "v v"},
      {"return Gadget.Unbound():Add(1, 1), Test.UnboundGadget, g.nothing", "2 nil nil"},
      {"return Test.LazyGadget, Gadget.Lazy().lazy, require('Test.LazyGadget') == Test.LazyGadget", "nil true true"},
      {"function Gadget:Twice() return self:Add(2, 2) end; return Gadget.Unbound():Twice()", "4"},
      {"local add = Gadget.Add; Gadget.Add = function(...) return -add(...) end; return g:Add(1, 2)", "-3"},
  };
  // The cases share one interpreter, and their order matters: the last one replaces `Gadget.Add`
  // for good, so a case that uses `Add` belongs before it.
  for (const auto& [script, expected] : cases) EXPECT_EQ(Eval(fmt::format("(function() {} end)()", script)), expected);
}

TEST_F(BridgeTest, AScriptErrorThatComesBackThroughAMemberSaysOnceWhereItWasRaised) {
  // `Raise(2)` passes through the third callback for 2, 1 and 0 before it fails, and the position
  // must still stand in front only once.
  const std::pair<const char*, const char*> cases[] = {
      {"g.onNumber = function() error('boom') end", "test:1: boom\n"},
      {"g.onNumber = function() g:Add() end", "test:1: no overload for method takes '1' arguments\n"},
      {"g.onNumber = function(n) if n > 0 then g:Raise(n - 1) else error('deep') end end", "test:1: deep\n"},
  };
  for (const auto& [callback, expected] : cases) {
    Lua(callback);
    EXPECT_THAT(LuaError("g:Raise(2)"), testing::StartsWith(expected)) << callback;
  }
}

TEST_F(BridgeTest, MistakesAreScriptErrorsThatSayWhatIsWrong) {
  // Arguments are counted with the object: `g:Add(1)` passes two, and the table in `g:Add(1, {})`
  // is number 3. The last three cases recurse through coroutines, `gsub` and lpeg, and have to end
  // in a script error before the native stack runs out.
  const std::pair<const char*, const char*> cases[] = {
      {"g:Add(1)", "test:1: no overload for method takes '2' arguments\n"},
      {"Gadget:Unbound()", "test:1: no overload for method takes '1' arguments\n"},
      {"g:NumberOf(nil)", "test:1: NumberOf needs an object of Test.Gadget as argument #2, got nil\n"},
      {"Gadget.NumberOf(nil, g)", "test:1: NumberOf needs an object of Test.Gadget as argument #1, got nil\n"},
      {"g:NumberOf(Gadget)", "bad argument #2 to 'NumberOf' (Test.Gadget expected, got table)"},
      {"return Gadget.number", "test:1: attempt to index number on a nil value\n"},
      {"Gadget.number = 1", "test:1: attempt to index number on a nil value\n"},
      {"Gadget.fixed = 1", "test:1: attempt to index fixed on a nil value\n"},
      {"return require('Test.LazyGadget').text", "test:1: attempt to index text on a nil value\n"},
      {"g:Add(1, {})", "test:1: bad argument #3 to 'Add' (number expected, got table)"},
      {"g:Add(0/0, 1)", "bad argument #2 to 'Add'"},
      {"g.Add(io.stdout, 1, 2)", "Test.Gadget expected, got userdata"},
      {"g.Add(Zarn.Error.New(), 1, 2)", "Test.Gadget expected, got Zarn.Error"},
      {"g:Pick({})", "invalid arguments to method: Test.Gadget.Pick"},
      {"Gadget.New(1)", "invalid arguments to ctor method: Test.Gadget.New"},
      {"g.fixed = 1", "test:1: fixed of Test.Gadget is read-only"},
      {"g.place = 1", "bad value for 'place' (Vector3 expected, got number)"},
      {"g.mood = 1", "Test.Mood expected, got number"},
      {"return g.words[5]", "index 5 is out of range"},
      {"Lib.Enum('Test.Mood', 'Glad')", "expected one of: Calm, Cross"},
      {"g.onNumber = Gadget.OnOther(print)", "Test.Gadget.OnNumber expected, got Test.Gadget.OnOther"},
      {"g.unlisted = print", "Delegate Test.Gadget.Unlisted not register"},
      {"Gadget.OnNumber()", "function expected, got no value"},
      {"Gadget.OnNumber(print, 1)", "table expected, got number"},
      {"g.onNumber = type; g.asks = type", "method return type is incompatible"},
      {"g.asks = function() end; g:Ask()", "boolean expected, got nil"},
      {"g.onNumber = function(n) g:Raise(n) end; g:Raise(1)", "levels deep"},
      {"local o = Engine.SceneObject.New(); Engine.Object.DestroyImmediate(o); return o.name",
       "attempt to index name on a nil value"},
      {"local long = 1LL; require('ffi')", "no script ffi.lua"},
      {"local function f() coroutine.wrap(f)() end f()", "stack overflow"},
      {"local function f() return (('a'):gsub('a', f)) end f()", "stack overflow"},
      {"local p; p = require('lpeg').P('a') / function() return (p:match('a')) end p:match('a')", "stack overflow"},
  };
  for (const auto& [script, expected] : cases) EXPECT_THAT(LuaError(script), HasSubstr(expected));
}

TEST_F(BridgeTest, CallbacksCombineShareAndComeApart) {
  // The sum a, b, a loses an a and then b, which leaves a. A plain function matches the callback
  // made from it, and b is found even without the table it was bound to. With no callback set,
  // `Ask` gets false.
  Lua(R"(
    local function a(...) note("a", ...) end
    local function b(self, n) note(self.name, n) end
    g.onOther = a
    g.onNumber = Gadget.OnNumber(a) + Gadget.OnNumber(b, {name = "b"}) + a
    g:Raise(1)
    g.onNumber = g.onNumber - a - b
    coroutine.wrap(function() g:Raise(2) end)()
    note(g.onNumber == Gadget.OnNumber(a), g.onNumber - Gadget.OnNumber(a))
    g.onNumber, g.asks = nil, Gadget.Asks(nil)
    note(g:Ask())
    collectgarbage())");
  Step(2);
  // Clearing `onNumber` must not release the function a, which `onOther` still uses after the
  // collection.
  Kept().onOther(3);
  EXPECT_EQ(Notes(), "a 1; b 1; a 1; a 2; true nil; false asked; a 3");
}

TEST_F(BridgeTest, FieldsLastAsLongAsEitherSideHoldsTheObject) {
  const Handle<Gadget> gadget = &Kept();
  const auto collect = [this] {
    for (int i = 0; i < 3; ++i, Step()) Lua("collectgarbage()");
  };
  // `g.me = g` makes a cycle. First only the script holds the object, then only the C++ slot does,
  // and `mark` has to survive both. Once neither holds it, the cycle must not keep it alive.
  Lua("g.me, g.mark = g, 7; Gadget.kept = nil");
  collect();
  Lua("Gadget.kept, g = g, nil; collectgarbage()");
  collect();
  EXPECT_EQ(Eval("Gadget.kept.mark"), "7");

  Lua("Gadget.kept = nil");
  collect();
  EXPECT_FALSE(gadget);
}

TEST_F(BridgeTest, ACallbackOutlivesItsInterpreterHarmlessly) {
  Lua("g.onNumber = function() end; g.onOther = function() end");
  // Moves the callback out and destroys it on another thread, so its release has to work away from
  // the interpreter's own thread.
  std::thread([dropped = std::exchange(Kept().onOther, nullptr)] {}).join();
  Zarn::GameApplication::GetInstance()->Restart();
  Step();
  EXPECT_EQ(Eval("g"), "nil");
  // The gadget outlives the restart in its slot, but its script function went with the old
  // interpreter. Both calls do nothing, and a single warning is logged.
  Kept().onNumber(1);
  Kept().onNumber(2);
  EXPECT_EQ(log.Take("A callback of closed scripts is dropped, as are its later calls: Test.Gadget.OnNumber"), 1);
}

TEST_F(BridgeTest, AScriptMayDestroyItsOwnHost) {
  // The script has to run to its end after destroying its host, and the finaliser calls into the
  // bridge again when its proxy is collected. After the next frame the state is gone.
  Lua(R"(
    local finaliser = newproxy(true)
    getmetatable(finaliser).__gc = function() pcall(Gadget.New) end
    Engine.Object.DestroyImmediate(Engine.SceneObject.Find("LuaEngine"))
    g.onNumber = print
    g:Raise(Gadget.New():Add(1, 2)))");
  Step();
  EXPECT_EQ(Bridge::State::Find(), nullptr);
}

TEST_F(BridgeTest, FinalisersWaitForASafeMomentAndMayFail) {
  // The 300000 tables make the collector run during the script, but the finalisers that come due
  // wait for the frame. One that fails does not cost the others their turn: the two counts add up
  // to 50.
  Lua(R"(
    for i = 1, 50 do getmetatable(newproxy(true)).__gc = function() error("finaliser broke") end end
    for i = 1, 300000 do garbage = { i } end)");
  EXPECT_EQ(log.Take("finaliser broke"), 0);
  Step();
  const int afterUpdate = log.Take("finaliser broke");
  EXPECT_GT(afterUpdate, 0);

  Lua(R"(
    getmetatable(newproxy(true)).__gc = function() note("collected") end
    last = newproxy(true)
    getmetatable(last).__gc = function() print("at the close") end
    collectgarbage())");
  // An explicit `collectgarbage()` runs finalisers without waiting for a frame.
  EXPECT_EQ(Notes(), "collected");
  EXPECT_EQ(afterUpdate + log.Take("finaliser broke"), 50);
  // A global still holds `last`, so its finaliser runs only when the interpreter closes.
  application.reset();
  EXPECT_EQ(log.Take("at the close"), 1);
}

TEST_F(BridgeTest, DroppedBytesDoNotPileUpWithinAFrame) {
  Kept().bytes.resize(1 << 20);
  // No frame passes in this loop, so the collector has to take the 1 MiB of each array into
  // account by itself. The keys are weak, so `left` counts the arrays not yet collected.
  Lua(R"(
    local held = setmetatable({}, { __mode = "k" })
    for i = 1, 100 do held[g.bytes] = true end
    left = 0
    for _ in pairs(held) do left = left + 1 end)");
  EXPECT_LT(Number("left"), 20);
}

TEST_F(BridgeTest, AClassWithoutABindingIsWarnedOfOnce) {
  EXPECT_EQ(Eval("Zarn.SDKCenter.GetGameVoice() == Zarn.SDKCenter.GetGameVoice()"), "true");
  EXPECT_EQ(log.Take("Zarn.GameVoice has no binding"), 1);
}

TEST_F(BridgeTest, ARoutineThatRunsWildEndsAlone) {
  // A routine runs at once up to its first wait, so `again` nests until the stack overflows. That
  // failure and the broken `__index` are logged once each, and the third routine still goes on.
  Lua(R"(
    local function again() StartRoutine(again) end
    again()
    StartRoutine(function() Yield(setmetatable({}, { __index = function() error("no such field") end })) end)
    StartRoutine(function() Yield(); note("went on") end))");
  Step(2);
  EXPECT_EQ(log.Take("stack overflow"), 1);
  EXPECT_EQ(log.Take("no such field"), 1);
  EXPECT_EQ(Notes(), "went on");
}

TEST_F(BridgeTest, RoutinesAndFrameListenersRunInTheirPhases) {
  // `first` waits for one phase after another, and the second routine waits for `first` to end.
  // The routine that is stopped during its wait never notes `stopped`.
  Lua(R"(
    Frame.OnUpdate(function() error("listener broke") end)
    stop = Frame.OnLateUpdate(function() note("late"); stop() end)
    local first = StartRoutine(function(word)
      note(word)
      WaitForFixedStep(); note("fixed")
      WaitForEndOfFrame(); note("end")
      WaitForSeconds(0.05); note("waited", Engine.Time.frameCount)
    end, "begun")
    StartRoutine(function() Yield(first); note("after"); error("routine broke") end)
    StopRoutine(StartRoutine(function() Yield(); note("stopped") end))
    Timer.New(function() note("timer") end, 0.09):Start())");
  Step(6);
  EXPECT_EQ(Notes(), "begun; fixed; late; end; waited 4; after; timer");
  // A listener that fails stays registered and fails again in each of the 6 frames, whereas a
  // routine that fails is over.
  EXPECT_EQ(log.Take("listener broke"), 6);
  EXPECT_EQ(log.Take("routine broke"), 1);
  EXPECT_THAT(LuaError("Yield()"), HasSubstr("StartRoutine"));
}

}  // namespace
