/*
 * Lua loops drive the same counter class through the bridge and through two hand-written bindings,
 * and the ratio of their times shows what the bridge costs over the floor. The same test then
 * measures the garbage that bridge calls leave behind. A second test times the binding of the
 * whole module tree on fresh states, as a share of a frame.
 */
#include "bench.h"
#include "platform/base/stopwatch.h"
#include "platform/bridge/bridge.h"
#include "script_api/registry/lua_binder.h"

namespace {

struct Counter : Object {
  OBJECT(Object, "Bench.Counter");
  // Only the lowest bit is added, so Add(7) adds 1 and Add(8) adds 0, and the sum stays far from
  // overflow over millions of calls.
  int Add(int amount) { return value += amount & 1; }
  int value = 0;
};

// The same class bound by hand, with methods only, and with the same checks: the count, the class and the number.
// Two such bindings: one knows its userdata by their metatable, the other, as a careful one would, by a tag inside
// them, which is cheaper and so the fairer floor.
namespace ByHand {

Counter counter;

void CheckCount(lua_State* L, int arguments) {
  if (lua_gettop(L) != arguments) luaL_error(L, "wrong number of arguments");
}

namespace ByMetatable {

// The table's address serves as the identity of the class. Push must have set it before Self can
// accept a userdata.
const void* metatable = nullptr;

Counter& Self(lua_State* L, int arguments) {
  CheckCount(L, arguments);
  auto** box = static_cast<Counter**>(lua_touserdata(L, 1));
  // The checks run from left to right: a value that is no userdata gives null, and one without a
  // metatable stops before the comparison. The metatable stays on the stack, which is harmless
  // because the callers read their arguments by absolute index.
  if (!box || !lua_getmetatable(L, 1) || lua_topointer(L, -1) != metatable || !*box) luaL_error(L, "no counter");
  return **box;
}

void Push(lua_State* L) {
  *static_cast<Counter**>(lua_newuserdata(L, sizeof(Counter*))) = &counter;
  lua_newtable(L);
  metatable = lua_topointer(L, -1);
}

}  // namespace ByMetatable

namespace ByTag {

struct Box {
  const void* tag;
  Counter* counter;
};
// Only the address matters, which no other object shares; the value is never read.
constexpr char kTag = 0;

Counter& Self(lua_State* L, int arguments) {
  CheckCount(L, arguments);
  auto* box = static_cast<Box*>(lua_touserdata(L, 1));
  // The size is checked before the tag, so that a smaller userdata is not read past its end.
  if (!box || lua_objlen(L, 1) != sizeof(Box) || box->tag != &kTag || !box->counter) luaL_error(L, "no counter");
  return *box->counter;
}

void Push(lua_State* L) {
  *static_cast<Box*>(lua_newuserdata(L, sizeof(Box))) = {&kTag, &counter};
  lua_newtable(L);
}

}  // namespace ByTag

template <auto Self>
int Add(lua_State* L) {
  lua_pushinteger(L, Self(L, 2).Add(luaL_checkint(L, 2)));
  return 1;
}

template <auto Self>
int Get(lua_State* L) {
  lua_pushinteger(L, Self(L, 1).value);
  return 1;
}

template <auto Self>
int Set(lua_State* L) {
  Self(L, 2).value = luaL_checkint(L, 2);
  return 0;
}

/// Makes the global `name`: a userdata for the counter, with its metatable on top, as `push` leaves them.
template <auto Self>
void Bind(lua_State* L, void (*push)(lua_State*), const char* name) {
  // The stack now holds the userdata and its empty metatable. The method table goes on top and is
  // popped into `__index`, then the metatable is popped onto the userdata, and the userdata into
  // the global, which leaves the stack as it was.
  push(L);
  const luaL_Reg methods[] = {{"Add", Add<Self>}, {"Get", Get<Self>}, {"Set", Set<Self>}, {}};
  lua_newtable(L);
  luaL_register(L, nullptr, methods);
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  lua_setglobal(L, name);
}

void Bind(lua_State* L) {
  Bind<ByMetatable::Self>(L, ByMetatable::Push, "byMetatable");
  Bind<ByTag::Self>(L, ByTag::Push, "byTag");
}

}  // namespace ByHand

TEST_F(HostTest, BoundMembers) {
  ASSERT_TRUE(Start());
  Bridge::State::Get().Protect([](lua_State* L) {
    Bridge::State::Get()
        .Class<Counter>()
        .Method<&Counter::Add>("Add")
        .Variable<&Counter::value>("value")
        .Constructor<>();
    ByHand::Bind(L);
  });
  Lua("bound = Bench.Counter.New()");

  // The object is copied into a local first, so that the loop does not time a global lookup in
  // each pass. The lambda keeps views of the strings, which is enough here because they are
  // literals.
  const auto loop = [this](std::string_view object, std::string_view statement) {
    return [=, this] { Lua(fmt::format("local o, x = {}; for i = 1, 3e6 do {} end", object, statement)); };
  };
  const char* cases[][3] = {{"method call", "x = o:Add(i)", "x = o:Add(i)"},
                            {"variable read", "x = o.value", "x = o:Get()"},
                            {"variable write", "o.value = i", "o:Set(i)"}};
  const char* floors[][2] = {{"byMetatable", "checking the metatable"}, {"byTag", "checking a tag"}};
  for (const auto& [subject, ours, theirs] : cases) {
    for (const auto& [floor, check] : floors) {
      ReportAtMost(fmt::format("bound {} / hand-written binding {}", subject, check),
                   TimeRatio(loop("bound", ours), loop(floor, theirs)), 1.15);
    }
  }

  // With the collector stopped the count can only grow, so the difference is all that was
  // allocated. It is in KiB, hence the factor of 1024. The target of 0.01 bytes over 3e6 passes
  // leaves 30,000 bytes for fixed costs such as compiling the loop.
  Lua("collectgarbage('stop'); before = collectgarbage('count')");
  loop("bound", "o.value = o:Add(o.value)")();
  ReportAtMost("bytes allocated per bound call, read and write",
               Number("collectgarbage('count') - before") * 1024 / 3e6, 0.01);
}

TEST_F(EngineTest, ModuleTree) {
  double best = 1;
  for (int round = 0; round < 7; ++round) {
    // Each round binds into a new state, made before the clock starts so that its own creation is
    // not timed.
    const auto state = New<Bridge::State>(nullptr);
    const Stopwatch stopwatch;
    LuaBinder::Bind(*state);
    best = std::min(best, stopwatch.Seconds());
  }
  // Seconds times 45 is the share of a frame: 5 ms gives 0.225, which meets the target.
  ReportAtMost("building the module tree / a frame at 45 Hz", best * 45, 0.25);
}

}  // namespace
