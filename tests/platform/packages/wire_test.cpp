/*
 * Builds values of the wire protocol, turns them into bytes and back, and checks the limits that
 * guard both directions. EveryType supplies one object with a sample of each type, used whole for
 * the round trip and cut at each length for the failures. Containers are shared by reference, so a
 * small structure can stand for an enormous one when written; the tests of depth, count and weight
 * rest on that. The last test feeds frames to the reader in two pieces, split at each possible
 * place.
 */
#include "platform/packages/server_client/binary_form.h"
#include "platform/packages/server_client/frame.h"
#include "rig/engine_test.h"

namespace {

using namespace Wire;
using testing::HasSubstr;

using WireTest = EngineTest;

// Holds one value for each alternative of Value, in the variant's own order, which the round trip
// test compares by index. The type's name is the key, so a second sample of one type would replace
// the first.
Ref<WireObject> EveryType() {
  const auto inner = New<WireObject>();
  inner->Put("deep", true);
  const auto array = New<WireArray>();
  // An empty Value is null. The object added next is also put into the outer object, as sharing a
  // child is allowed where a cycle is not.
  array->Add({});
  array->Add(inner);

  const auto object = New<WireObject>();
  for (const Value& value : std::initializer_list<Value>{{},
                                                         true,
                                                         INT32_MIN,
                                                         INT64_MIN,
                                                         0.1,
                                                         "a\"\n",
                                                         Text{"é"},
                                                         inner,
                                                         array,
                                                         std::uint8_t{200},
                                                         std::int16_t{-300},
                                                         1.5f,
                                                         Bytes{0, 255},
                                                         std::vector{true, false},
                                                         std::vector<std::int16_t>{-1},
                                                         std::vector{INT32_MAX},
                                                         std::vector{INT64_MAX},
                                                         std::vector{0.25f},
                                                         std::vector{-2.5},
                                                         std::vector<std::string>{"x", ""}}) {
    object->Put(TypeName(value), value);
  }
  return object;
}

TEST_F(WireTest, EveryTypeSurvivesTheBinaryFormInOrder) {
  const auto read = FromBinary(ToBinary(*EveryType()));
  // A type added to Value without a sample in EveryType fails here.
  ASSERT_EQ(read->Size(), static_cast<int>(std::variant_size_v<Value>));
  for (int i = 0; i < read->Size(); ++i) EXPECT_EQ(read->Values()[i].index(), static_cast<std::size_t>(i));
  EXPECT_EQ(read->ToJson(),
            R"({"null":null,"bool":true,"int":-2147483648,"long":-9223372036854775808,"double":0.1,)"
            R"("string":"a\"\u000a","text":"é","object":{"deep":true},"array":[null,{"deep":true}],"byte":200,)"
            R"("short":-300,"float":1.5,"byte_array":[0,255],"bool_array":[true,false],"short_array":[-1],)"
            R"("int_array":[2147483647],"long_array":[9223372036854775807],"float_array":[0.25],)"
            R"("double_array":[-2.5],"string_array":["x",""]})");
  EXPECT_THAT(read->Dump(), HasSubstr("(array) array:\n  (null) 0: null\n  (object) 1:\n    (bool) deep: true\n"));

  // Putting to a key that exists replaces the value, even by one of another type, but keeps its
  // place in the order.
  read->Put("bool", 7);
  EXPECT_THAT(read->ToJson(), testing::StartsWith(R"({"null":null,"bool":7,"int")"));
}

TEST_F(WireTest, TheDocumentedExampleIsWhatGoesOut) {
  const auto ids = New<WireArray>();
  ids->Add(300);
  ids->Add(Text{"a"});
  const auto parameters = New<WireObject>();
  parameters->Put("n", -3);
  parameters->Put("ids", ids);
  // Compares exact bytes, since a round trip would not notice a change made to the writer and the
  // reader alike.
  EXPECT_EQ(EncodeFrame(FrameType::Request, {{"cmd", "echo"}, {"params", parameters}}),
            (Bytes{0x06, 0x00, 0x00, 0x00, 0x24, 0x02, 0x03, 0x63, 0x6d, 0x64, 0x05, 0x04, 0x65, 0x63,
                   0x68, 0x6f, 0x06, 0x70, 0x61, 0x72, 0x61, 0x6d, 0x73, 0x07, 0x02, 0x01, 0x6e, 0x02,
                   0x05, 0x03, 0x69, 0x64, 0x73, 0x08, 0x02, 0x02, 0xd8, 0x04, 0x06, 0x01, 0x61}));
}

TEST_F(WireTest, MalformedBinaryFormsAreFailures) {
  const Bytes whole = ToBinary(*EveryType());
  // Each shorter beginning, the empty one included, must fail as cut short and never pass as a
  // smaller object.
  for (std::size_t size = 0; size < whole.size(); ++size) {
    EXPECT_THAT(FailureOf([&] { FromBinary(ByteView(whole).first(size)); }), HasSubstr("cut short"));
  }

  Bytes deep;
  // Nested far beyond the limit of 64, so the reader must refuse by depth instead of descending to
  // the end.
  for (int i = 0; i < 100000; ++i) deep.insert(deep.end(), {1, 0, 7});
  Bytes longString = {1, 0, 5, 0x80, 0x80, 0x04};
  // The 65536 bytes really follow, one more than 16 bits can count, so the failure is about the
  // length and not about missing data.
  longString.resize(longString.size() + 65536);
  // Some of these announce far more values or bytes than they contain. They must fail on the
  // announced number itself, not after an attempt to make room for it.
  const std::pair<Bytes, const char*> cases[] = {
      {{0, 0}, "1 bytes follow"},
      {{1, 0, 20}, "unknown type 20"},
      {{1, 0, 10, 0x80, 0x80, 0x04}, "does not fit in 16 bits"},
      {{1, 0, 3, 255, 255, 255, 255, 255, 255, 255, 255, 255, 2}, "more than 64 bits"},
      {{1, 0, 18, 255, 255, 255, 255, 15}, "more than 1048576 values"},
      {{1, 0, 12, 255, 255, 255, 255, 255, 255, 255, 255, 255, 1}, "cut short"},
      {deep, "more than 64 levels"},
      {longString, "too long"},
  };
  for (const auto& bad : cases) EXPECT_THAT(FailureOf([&] { FromBinary(bad.first); }), HasSubstr(bad.second));
}

TEST_F(WireTest, ContainersRefuseCyclesAndDepthHoweverTheyAreBuilt) {
  const auto outer = New<WireObject>();
  const auto inner = New<WireArray>();
  outer->Put("inner", inner);
  EXPECT_THAT(FailureOf([&] { outer->Put("self", outer); }), HasSubstr("contain itself"));
  // The cycle would close one level down, so the check has to look through what the added value
  // contains, not just compare it with the container.
  EXPECT_THAT(FailureOf([&] { inner->Add(outer); }), HasSubstr("contain itself"));

  // From the inside out, and each level twice: small in memory and endless when written.
  Ref<WireObject> tower = New<WireObject>();
  // The new level replaces tower only after both Puts, so a refused raise leaves the old tower
  // whole.
  const auto raise = [&] {
    const auto top = New<WireObject>();
    top->Put("a", tower);
    top->Put("b", tower);
    tower = top;
  };
  // One object is already a level, so 63 raises make the 64 allowed and the next is refused.
  for (int levels = 1; levels < kMaxDepth; ++levels) raise();
  EXPECT_THAT(FailureOf(raise), HasSubstr("more than 64 levels"));
  // Written out, the innermost object would appear 2^63 times. The depth is allowed, so only the
  // count of values can stop the writer.
  EXPECT_THAT(FailureOf([&] { ToBinary(*tower); }), HasSubstr("more than 1048576 values"));
}

TEST_F(WireTest, AChildHeldTwiceIsWeighedOnce) {
  // Each level holds the one below twice, and a text of its own.
  const auto weightOf = [](int levels) {
    Ref<WireObject> tower = New<WireObject>();
    for (int level = 0; level < levels; ++level) {
      const auto top = New<WireObject>();
      top->Put("a", tower);
      top->Put("b", tower);
      top->Put("text", std::string(1000, 'x'));
      tower = top;
    }
    return tower->HeldBytes();
  };
  // The difference between two levels and one is the weight of a single level, without whatever
  // the innermost object adds.
  const std::size_t level = weightOf(2) - weightOf(1);
  EXPECT_GT(level, 1000);
  // The weight grows by the same amount with each level. Counting both references would double it
  // each time, millions of times over at 24 levels.
  EXPECT_EQ(weightOf(24), weightOf(1) + 23 * level);
}

TEST_F(WireTest, FramesAreFoundWhereverTheStreamIsCut) {
  Bytes stream = EncodeFrame(FrameType::Response, {{"cmd", "first"}});
  // A second frame that carries no fields. The reader must still hand it out, with Fields empty,
  // and not stop at it.
  stream.insert(stream.end(), {99, 0, 0, 0, 0});
  // The cuts at 0 and at the full size make one piece empty, so feeding nothing is covered too.
  for (std::size_t cut = 0; cut <= stream.size(); ++cut) {
    FrameReader reader;
    std::vector<Frame> frames;
    for (const ByteView piece : {ByteView(stream).first(cut), ByteView(stream).subspan(cut)}) {
      // One piece can complete both frames or none, so Next is asked until it has nothing more
      // before the next piece is fed.
      reader.Feed(piece);
      while (auto frame = reader.Next()) frames.push_back(*frame);
    }
    ASSERT_EQ(frames.size(), 2u);
    EXPECT_EQ(frames[0].Fields()->Get<std::string>("cmd"), "first");
    EXPECT_FALSE(frames[1].Fields());
    // No bytes may be left waiting once both frames are out.
    EXPECT_FALSE(reader.IsInsideFrame());
  }
}

}  // namespace
