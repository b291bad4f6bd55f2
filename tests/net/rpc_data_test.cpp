/*
 * Converts script tables to wire objects and back, through one RPCData that the script and the
 * test share. `FromTable` writes to `m_sendData` and `ToTable` reads from `m_recvData`; a failed
 * conversion leaves the former data in place. The two forms do not have the same types, so some
 * values are narrowed or left out on the way. The last tests turn to the log and the recorder.
 */
#include "net/rpc/rpc_data.h"

#include <filesystem>

#include "net/rpc/record_data_mgr.h"
#include "platform/base/files.h"
#include "platform/bridge/bridge.h"
#include "rig/host_test.h"

namespace {

using namespace Wire;
using testing::HasSubstr;
using Zarn::RPCData;

class RPCDataTest : public HostTest {
 protected:
  void SetUp() override {
    Lua("function adopt(record) data = record end");
    Bridge::State::Get().GetFunction("adopt").Call(data);
  }

  Ref<RPCData> data = New<RPCData>();
};

TEST_F(RPCDataTest, TablesBecomeWireObjects) {
  // Numbers are cut towards zero and to their low 32 bits, so 2^70 + 2^20 leaves 1048576; NaN and
  // infinity give 0. 64-bit integers keep their bits, so the largest unsigned one becomes -1.
  // Functions and complex numbers vanish, and a list closes up behind them. Where the keys 2 and
  // '2' meet, the text key wins.
  const std::pair<const char*, const char*> cases[] = {
      {"{ n = { 1.9, -1.9, 4294967297, 2^31, 2^70 + 2^20, 0/0, 1/0 } }", R"({"n":[1,-1,1,-2147483648,1048576,0,0]})"},
      {"{ big = Lib.Int64.New('9007199254740993') }", R"({"big":9007199254740993})"},
      {"{ id = 1099511627777LL }", R"({"id":1099511627777})"},
      {"{ ids = { -1099511627777LL, 9223372036854775808ULL, 18446744073709551615ULL } }",
       R"({"ids":[-1099511627777,-9223372036854775808,-1]})"},
      {"{ list = { 2i, 3 } }", R"({"list":[3]})"},
      {"{ o = {}, f = print }", R"({"o":{}})"},
      {"{ list = { true, print, { x = 'y' }, extra = 3 } }", R"({"list":[true,{"x":"y"}]})"},
      {"{ [2.5] = { [7] = false } }", R"({"2.5":{"7":false}})"},
      {"{ [2] = 'number', ['2'] = 'text' }", R"({"2":"text"})"},
  };
  for (const auto& [table, json] : cases) {
    Lua(fmt::format("data:FromTable({})", table));
    EXPECT_EQ(data->m_sendData->ToJson(), json);
  }
  // A table with gaps becomes an object with its 100 entries and is not refused as an array.
  Lua("local t = {} for i = 10, 1000, 10 do t[i] = i end data:FromTable(t)");
  EXPECT_EQ(data->m_sendData->Size(), 100);
  // In a list a string this long goes out as a text, whereas 65536 characters as a plain member
  // are too many in the next test.
  Lua("data:FromTable({ list = { ('x'):rep(70000) } })");
  EXPECT_THAT(data->m_sendData->Dump(), HasSubstr("(text) 0: \"xxx"));
}

TEST_F(RPCDataTest, ATableThatCannotBeSentChangesNothing) {
  Lua("data:FromTable({ kept = 1 }) data:FromTable({ 1, 2 })");
  EXPECT_EQ(log.Take("The send data can not array"), 1);
  // The limits count what would be written, not what is in memory. The 40 nested tables stay below
  // 64 levels, but each holds the one before it twice, which makes 2^40 paths. The single 1 MiB
  // string would be written 5000 times.
  const std::pair<const char*, const char*> cases[] = {
      {"t.self = t", "more than 64 levels"},
      {"t.list = {} t.list[1] = t.list", "more than 64 levels"},
      {"for i = 1, 40 do t = { a = t, b = t } end", "more than 1048576 values"},
      {"t.s = ('x'):rep(65536)", "too long"},
      {"t.s = {} local s = ('x'):rep(2^20) for i = 1, 5000 do t.s[i] = s end", "longer than"},
      {"t.u = data", "long expected"},
      {"t[true] = 1", "a key must be"},
  };
  for (const auto& [setUp, error] : cases) {
    EXPECT_THAT(LuaError(fmt::format("local t = {{}} {} data:FromTable(t)", setUp)), HasSubstr(error));
  }
  EXPECT_EQ(data->m_sendData->ToJson(), R"({"kept":1})");
}

TEST_F(RPCDataTest, WireObjectsBecomeTables) {
  EXPECT_EQ(Eval("next(data:ToTable())"), "nil");
  EXPECT_EQ(log.Take("RPCData recvData is null"), 1);

  const auto array = New<WireArray>();
  // Six of these 16 values are left out: null, the byte, the byte array and the arrays of bool,
  // float and short. The others move up, so -2 comes second and there is no hole.
  for (const Value& value : std::initializer_list<Value>{{},
                                                         5,
                                                         std::uint8_t{1},
                                                         std::int16_t{-2},
                                                         Bytes{1},
                                                         0.5f,
                                                         std::vector{true},
                                                         Text{"t"},
                                                         std::vector{1.f},
                                                         std::int64_t{1} << 40,
                                                         std::vector<std::int16_t>{1},
                                                         false,
                                                         std::vector{1, 2},
                                                         std::vector{0.25},
                                                         std::vector<std::int64_t>{3},
                                                         std::vector<std::string>{"s"}}) {
    array->Add(value);
  }
  data->m_recvData = New<WireObject>();
  data->m_recvData->Put("skipped", Bytes{1});
  data->m_recvData->Put("all", array);
  EXPECT_EQ(Eval("require('cjson').encode(data:ToTable())"),
            R"({"all":[5,-2,0.5,"t",1099511627776,false,[1,2],[0.25],[3],["s"]]})");
}

// As in the object itself, which a server may send with a key twice, and in nested objects too.
TEST_F(RPCDataTest, OfEqualKeysTheLastCountsAlsoWhenItIsSkipped) {
  // In `{5, Bytes{1}}` the last value is one that tables leave out; the key must then be nil and
  // not fall back to 5.
  const struct {
    Value first, last;
    const char* result;
  } cases[] = {
      {5, 6, "6 6 6"},  {5, {}, "nil nil nil"}, {5, Bytes{1}, "nil nil nil"}, {5, std::vector{true}, "nil nil nil"},
      {{}, 5, "5 5 5"}, {Bytes{1}, 5, "5 5 5"},
  };
  for (const auto& [first, last, result] : cases) {
    const auto nested = New<WireObject>();
    nested->Append("k", first);
    nested->Append("k", last);
    data->m_recvData = New<WireObject>();
    data->m_recvData->Append("k", first);
    data->m_recvData->Append("k", last);
    data->m_recvData->Put("o", nested);
    EXPECT_EQ(Eval("data:ToTable().k, data:ToTable().o.k, data.RecvData:GetInt('k')"), result) << last.index();
  }
}

TEST_F(RPCDataTest, ScriptsReachTheTypesThatTablesCannotSay) {
  Lua(R"(local list = Wire.WireArray.New()
         list:AddDouble(0.25)
         data.SendData = Wire.WireObject.New()
         data.SendData:PutWireArray("list", list)
         data.SendData:PutByteArray("raw", "\0\255"))");
  EXPECT_EQ(data->m_sendData->ToJson(), R"({"list":[0.25],"raw":[0,255]})");
  // A getter for the wrong type gives nil and raises no error.
  EXPECT_EQ(Eval("data.SendData:GetWireArray('list'):GetDouble(0), data.SendData:GetInt('raw')"), "0.25 nil");
}

TEST_F(RPCDataTest, ALongDumpIsLoggedInPiecesOfWholeCharacters) {
  data->m_recvData = New<WireObject>();
  // The dump adds 13 characters of its own, which makes 40000: two pieces of 15360 and a rest of
  // 9280. Lengths are compared in characters, since é takes two bytes in UTF-8 and a cut could
  // fall between them.
  data->m_recvData->Put("k", Text{EncodeUtf8(std::u32string(40000 - 13, U'é'))});
  log.Take("");
  EXPECT_EQ(Eval("data:DumpRecvData()"), "");
  std::vector<std::size_t> lengths;
  for (const std::string& piece : log.Messages()) lengths.push_back(DecodeUtf8(piece).size());
  EXPECT_THAT(lengths, testing::ElementsAre(15360, 15360, 9280));
}

TEST_F(RPCDataTest, TheRecorderWritesOnlyWhileItIsOpen) {
  Lua("data.Cmd = 'buy' data:FromTable({ item = 4 })");
  RecordDataMgr::RecordSendData(*data);
  RecordDataMgr::Init();
  RecordDataMgr::RecordSendData(*data);
  RecordDataMgr::Close();
  // Recording does nothing before `Init` and after `Close`, so the file holds just the one line
  // from in between.
  RecordDataMgr::RecordRecvData(*data);
  const auto file = std::filesystem::directory_iterator(options.dataFolder + "/RecordDatas")->path();
  EXPECT_THAT(file.filename(), testing::MatchesRegex("RecordData_20..-..-.. ..-..-..\\.txt"));
  EXPECT_THAT(Files::ReadText(file),
              testing::MatchesRegex("\\[CMD:buy]\\[TimeStamp:[0-9]+]-\\[Json:\\{\"item\":4}]\n"));
}

}  // namespace
