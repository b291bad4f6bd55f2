/*
 * Takes the string-keyed containers that scripts can reach through puts, removals and repeated
 * keys, and checks the order they keep and the nesting limit of wire objects. The Lua chunks
 * return several values, which are compared as one line of text, and they share helper functions
 * that SetUp defines as globals. The order of a manifest's List is read through DifferentInfo,
 * which lists the entries in that order. One test builds its object natively, because it needs a
 * key that occurs twice.
 */
#include "net/rpc/rpc_data.h"
#include "platform/bridge/bridge.h"
#include "platform/packages/server_client/binary_form.h"
#include "rig/host_test.h"

namespace {

class KeyedContainersTest : public HostTest {
 protected:
  // Since chain returns two values, a caller that wants just the top writes (chain(10)), whose
  // parentheses cut the results to one. The answer of refused is true only for the depth message;
  // another failure trips its assert, so a mistake in a script cannot pass for a refusal.
  void SetUp() override {
    Lua(R"(function info(hash, path)
             local info = Zarn.Manifest.Info.New()
             info.Hash, info.Path = hash, path
             return info
           end
           -- The top and the bottom of a chain of `levels` objects, each holding the next under "c".
           function chain(levels)
             local top = Wire.WireObject.New()
             local bottom = top
             for i = 2, levels do
               local below = Wire.WireObject.New()
               bottom:PutWireObject("c", below)
               bottom = below
             end
             return top, bottom
           end
           -- The object `levels` below `top` in a chain.
           function down(top, levels)
             for i = 1, levels do top = top:GetWireObject("c") end
             return top
           end
           function refused(put)
             local ok, failure = pcall(put)
             if ok then return false end
             assert(failure:find("a message is nested more than 64 levels deep", 1, true), failure)
             return true
           end)");
  }
};

// Forty keys, so that the large form of each container is the one in use.
TEST_F(KeyedContainersTest, KeysAreFoundPutAndRemovedInTheOrderThatTheContainersKeep) {
  // In the first case k3 leaves and returns and k1 goes, so 40 keys end as 39. In the second, 20
  // even keys remain, adding p2 again fails, and p1 makes 21. In the third, h4 is equal in both
  // manifests and drops out, leaving 39: h1 keeps its first place though its value changed, while
  // h2, removed and set again, moves to the end. In the last, k3 keeps its place when overwritten,
  // and reading it as a string gives nil because it holds a number.
  const std::pair<const char*, const char*> cases[] = {
      {R"(local m = Lib.StringMap.New()
          for i = 1, 40 do m:Set("k" .. i, "v" .. i) end
          m:Remove("k3") m:Set("k3", "again") m:Set("k5", "new")
          return m:Get("k3"), m:Get("k5"), m:Get("k40"), m:ContainsKey("k41"), m:Remove("k41"), m:Remove("k1"),
                 m.Count, m:Get("k1"))",
       "again new v40 false false true 39 nil"},
      {R"(local m = Zarn.Manifest.New().PathList
          for i = 1, 40 do m:Add("p" .. i, "p" .. i) end
          for i = 1, 40, 2 do m:Remove("p" .. i) end
          local ok = pcall(m.Add, m, "p2", "p2")
          m:Add("p1", "p1")
          return ok, m.Count, m:Get("p1"), m:Get("p3"), m:ToTable().p40)",
       "false 21 p1 nil p40"},
      // The difference lists the other manifest's hashes in the order of its List.
      {R"(local main, other = Zarn.Manifest.New(), Zarn.Manifest.New()
          for i = 1, 40 do other.List:Set("h" .. i, info("h" .. i, "p" .. i)) end
          main.List:Set("h4", info("h4", "p4"))
          other.List:Remove("h2") other.List:Set("h2", info("h2", "moved"))
          other.List:Set("h1", info("h1", "changed"))
          local diff, paths = Zarn.UpdateManager.New():DifferentInfo(main, other), {}
          for i = 0, diff.Count - 1 do paths[#paths + 1] = diff:Get(i).Path end
          return diff.Count, paths[1], paths[2], paths[3], paths[39], other.List:Get("h2").Path)",
       "39 changed p3 p5 moved moved"},
      {R"(local o = Wire.WireObject.New()
          for i = 1, 40 do o:PutInt("k" .. i, i) end
          o:PutInt("k3", 99) o:PutString("k41", "x")
          local keys = o:GetKeys():ToTable()
          return o:GetInt("k3"), o:GetInt("k40"), o:GetInt("k42"), o:GetString("k3"), o:GetString("k41"), o:Size(),
                 keys[3], keys[40], keys[41])",
       "99 40 nil nil x 41 k3 k40 k41"},
  };
  // Eval is given an expression, so the statements are wrapped in a function that is called on the
  // spot.
  for (const auto& [script, expected] : cases) EXPECT_EQ(Eval(fmt::format("(function() {} end)()", script)), expected);
}

// Keys that come and go in every order, against a table and a list that a script keeps beside the map.
TEST_F(KeyedContainersTest, AMapAgreesWithWhatAScriptKeepsThroughManyPutsAndRemoves) {
  // The generator is seeded with 1, so each run repeats the same steps, and its products stay far
  // below 2^53, where doubles are exact. One number picks both key and action: the first, 16807,
  // gives key h7 from the remainder by 300, and 56 % 3 = 2 means a put; only 0 removes. Storing
  // the step as the value shows which put came last. An overwritten key keeps its place in order,
  // a removed one returns at the end. The bounds of 100 and 300 confirm that the run ended with
  // some keys present and some absent.
  EXPECT_EQ(Eval(R"((function()
    local main, other = Zarn.Manifest.New(), Zarn.Manifest.New()
    local map, kept, order = other.List, {}, {}
    local seed = 1
    for step = 1, 20000 do
      seed = seed * 16807 % 2147483647
      local key = "h" .. seed % 300
      if math.floor(seed / 300) % 3 == 0 then
        local removed = kept[key] ~= nil
        assert(map:Remove(key) == removed)
        if removed then
          kept[key] = nil
          for i, present in ipairs(order) do if present == key then table.remove(order, i) break end end
        end
      else
        if not kept[key] then order[#order + 1] = key end
        kept[key] = step
        map:Set(key, info(key, tostring(step)))
      end
      local probe = "h" .. step % 300
      assert((map:ContainsKey(probe)) == (kept[probe] ~= nil), probe)
    end
    local diff = Zarn.UpdateManager.New():DifferentInfo(main, other)
    assert(diff.Count == #order and map.Count == #order)
    for i, key in ipairs(order) do
      local listed = diff:Get(i - 1)
      assert(listed.Hash == key and listed.Path == tostring(kept[key]), key)
    end
    return #order > 100 and #order < 300
  end)())"),
            "true");
}

// The binary form may repeat a key, and a received object keeps each entry.
TEST_F(KeyedContainersTest, OfEqualKeysInAReceivedObjectTheLastCounts) {
  // Two other keys keep the object small and forty make it large, so the rule for repeated keys is
  // checked at both sizes.
  for (const int others : {2, 40}) {
    SCOPED_TRACE(others);
    // Append adds an entry even if the key is there already, which makes the duplicate: "twice"
    // comes first with 1 and last with 2.
    const auto sent = New<Wire::WireObject>();
    sent->Append("twice", 1);
    for (int i = 0; i < others; ++i) sent->Append(fmt::format("k{}", i), i);
    sent->Append("twice", 2);
    const auto data = New<Zarn::RPCData>();
    // The trip through the binary form makes the object a received one, and shows that writing and
    // reading keep both entries.
    data->m_recvData = Wire::FromBinary(Wire::ToBinary(*sent));
    Lua("function adopt(record) data = record end");
    // Calling a Lua function with the native record is how the record becomes the global data that
    // the scripts below read.
    Bridge::State::Get().GetFunction("adopt").Call(data);

    // Both ways of reading give the last value, 2, yet Size counts the entries and not the
    // distinct keys: 4 with two others, 42 with forty.
    EXPECT_EQ(Eval("data.RecvData:GetInt('twice'), data:ToTable().twice, data.RecvData:Size()"),
              fmt::format("2 2 {}", others + 2));
    // A put on a repeated key changes the entry that counts, the last one, and leaves the earlier
    // one at 1.
    Lua("data.RecvData:PutInt('twice', 3)");
    const auto& values = data->m_recvData->Values();
    EXPECT_EQ(std::get<std::int32_t>(values.front()), 1);
    EXPECT_EQ(std::get<std::int32_t>(values.back()), 3);
  }
}

TEST_F(KeyedContainersTest, TheDepthLimitCountsOnlyTheLevelsThatObjectsHaveNow) {
  // The sums behind the answers, against a limit of 64: a bottom at level 61 plus 10 is 71 and
  // refused, but once cut off it is a top itself, and 1 + 10 fits. An object of 61 levels under
  // level 30 makes 91, and 31 after it lets its chain go. The shared child at level 61 is refused
  // 10 more until only the shallow holder is left, at 2 + 10. Under two keys of level 30 it sits
  // at 31, and 31 + 40 stays refused until the second key is overwritten too.
  const std::pair<const char*, const char*> cases[] = {
      {"return refused(function() chain(64) end), refused(function() chain(65) end)", "false true"},
      // Taken out of a place 61 levels deep.
      {R"(local top, bottom = chain(61)
          local before = refused(function() bottom:PutWireObject("x", (chain(10))) end)
          down(top, 59):PutInt("c", 0)
          return before, refused(function() bottom:PutWireObject("x", (chain(10))) end))",
       "true false"},
      {R"(local top, bottom = chain(61)
          top = nil
          collectgarbage() collectgarbage()
          return refused(function() bottom:PutWireObject("x", (chain(10))) end))",
       "false"},
      // A refused put leaves no trace.
      {R"(local root, child = chain(2)
          local first = refused(function() child:PutWireObject("deep", (chain(70))) end)
          return first, refused(function() child:PutWireObject("c", (chain(40))) end), root:Size(), child:Size())",
       "true false 1 1"},
      {R"(local root, child = chain(2)
          local array = Wire.WireArray.New()
          child:PutWireArray("a", array)
          local first = refused(function() array:AddWireObject((chain(70))) end)
          return first, refused(function() array:AddWireObject((chain(40))) end), array:Size())",
       "true false 1"},
      // An object that let a deep chain go can go deep itself.
      {R"(local o = Wire.WireObject.New()
          o:PutWireObject("c", (chain(60)))
          local top, bottom = chain(30)
          local before = refused(function() bottom:PutWireObject("o", o) end)
          o:PutInt("c", 1)
          return before, refused(function() bottom:PutWireObject("o", o) end))",
       "true false"},
      // A child held by a deep place and by a shallow one is as deep as the deepest.
      {R"(local shared, shallow = Wire.WireObject.New(), Wire.WireObject.New()
          local top, bottom = chain(60)
          bottom:PutWireObject("s", shared)
          shallow:PutWireObject("s", shared)
          local before = refused(function() shared:PutWireObject("x", (chain(10))) end)
          bottom:PutInt("s", 0)
          return before, refused(function() shared:PutWireObject("x", (chain(10))) end))",
       "true false"},
      // Levels held twice over count once, and both paths are judged.
      {R"(local top, bottom = chain(30)
          local shared = Wire.WireObject.New()
          bottom:PutWireObject("a", shared) bottom:PutWireObject("b", shared)
          bottom:PutInt("a", 0)
          local before = refused(function() shared:PutWireObject("x", (chain(40))) end)
          bottom:PutInt("b", 0)
          return before, refused(function() shared:PutWireObject("x", (chain(40))) end))",
       "true false"},
  };
  for (const auto& [script, expected] : cases) {
    EXPECT_EQ(Eval(fmt::format("(function() {} end)()", script)), expected) << script;
  }
  // A cycle has no depth to count, so it is refused with a message of its own, even in a chain of
  // two.
  EXPECT_THAT(LuaError("local a, b = chain(2) b:PutWireObject('a', a)"), testing::HasSubstr("contain itself"));
}

}  // namespace
