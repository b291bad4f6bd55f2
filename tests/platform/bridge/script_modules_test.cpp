/*
 * Runs Lua snippets inside the host and compares their results, joined into one text by spaces,
 * with an expected string. A script that has to fail is checked by a part of its error message.
 * Globals set by one snippet stay for the later ones of the same test, so their order matters.
 */
#include "rig/host_test.h"
#include "rig/programs.h"

namespace {

using testing::HasSubstr;
using ScriptModulesTest = HostTest;

TEST_F(ScriptModulesTest, TheSystemsModulesCanBeRequired) {
  // The parentheses around a call keep only its first result, so the failed decode adds just nil
  // to the text.
  EXPECT_EQ(
      Eval(R"(require("cjson").encode({1}), (require("cjson.safe").decode("{")), require("lpeg").P("a"):match("a"),
                    require("socket.core").tcp() ~= nil, (require("mime.core").b64("abc")))"),
      "[1] nil 2 true YWJj");
}

TEST_F(ScriptModulesTest, StructPacksAndUnpacks) {
  Lua(R"(struct = require("struct")
         function hex(text) return (text:gsub(".", function(c) return ("%02x"):format(c:byte()) end)) end)");
  // After the values, unpack returns the position behind the last byte read: >bBd takes 1 + 1 + 8
  // bytes, hence 11. With !4 the int is padded to a multiple of 4, so the size is 1 + 3 + 4 + 2 =
  // 10. c0 takes its length from the number read before it, here 2 for "ab". The integer in the
  // last case needs 54 bits, more than a double holds exactly.
  const std::pair<const char*, const char*> cases[] = {
      {"hex(struct.pack('>Hi3<hfx', 258, -2, 258, 1))", "0102fffffe02010000803f00"},
      {"hex(struct.pack('!4bis c2', 1, 2, 'a', 'bcd')), struct.size('!4bic2')", "010000000200000061006263 10"},
      {"struct.unpack('>bBd', struct.pack('>bBd', -1, -1, 0.1))", "-1 255 0.1 11"},
      {"struct.unpack('Bc0s', '-\\2abcd\\0', 2)", "ab cd 8"},
      {"struct.unpack('l', struct.pack('l', Lib.Int64.New('-9007199254740993')))", "-9007199254740993 9"},
  };
  for (const auto& [expression, expected] : cases) EXPECT_EQ(Eval(expression), expected);
  // Too short in four ways: three bytes for a four-byte int, no closing zero, nine characters
  // announced but one there, and a start beyond the end.
  for (const char* script : {"struct.unpack('i', 'abc')", "struct.unpack('s', 'abc')", "struct.unpack('Bc0', '\\9a')",
                             "struct.unpack('x', '', 9)"}) {
    EXPECT_THAT(LuaError(script), HasSubstr("too short"));
  }
  EXPECT_THAT(LuaError("struct.pack('i9', 1)"), HasSubstr("from 1 to 8"));
}

TEST_F(ScriptModulesTest, PbAgreesWithProtoc) {
  folder.Write("hero.proto", R"(syntax = "proto3";
    package game;
    enum Rank { SQUIRE = 0; KNIGHT = 1; }
    message Hero {
      string name = 1; sint32 debt = 2; int64 id = 3; repeated float scores = 4; Rank rank = 5;
      map<string, uint32> bag = 6; Hero mentor = 7; bool alive = 8;
    })");
  folder.Write("hero.txt", R"(name: "Ada" debt: -3 id: 9007199254740993 scores: [1.5, 2] rank: KNIGHT
                              bag {key: "gold" value: 7} mentor {name: "Bo"})");
  const auto made =
      RunCommand(fmt::format("cd {} && protoc -o game/assets/hero.pb hero.proto && protoc --encode=game.Hero "
                             "hero.proto <hero.txt >game/assets/ada",
                             folder.Path()));
  ASSERT_EQ(made.status, 0) << made.output;

  Lua(R"(pb = require("pb")
         pb.load(Zarn.FileUtils.Instance:LuaGetDataFromFile("hero.pb"))
         data = Zarn.FileUtils.Instance:LuaGetDataFromFile("ada")
         ada = pb.decode("game.Hero", data))");
  // An unset message reads as nil but an unset bool as false, and an enum value comes as its name.
  EXPECT_EQ(Eval("ada.name, ada.debt, ada.id, ada.scores[1], ada.rank, ada.bag.gold, ada.mentor.name, "
                 "ada.mentor.mentor, ada.alive"),
            "Ada -3 9007199254740993 1.5 KNIGHT 7 Bo nil false");
  // The bytes can be compared because the map has a single entry; with more, their order could
  // differ.
  EXPECT_EQ(Eval("pb.encode('game.Hero', ada) == data"), "true");

  EXPECT_THAT(LuaError("pb.decode('game.Hero', data:sub(1, -2))"), HasSubstr("is no game.Hero"));
  EXPECT_THAT(LuaError("pb.encode('game.Hero', {mentor = {debt = {}}})"), HasSubstr("mentor: debt: number expected"));
  // This leaves ada changed for good, so it has to be the last use of it.
  EXPECT_THAT(LuaError("ada.mentor = ada; pb.encode('game.Hero', ada)"), HasSubstr("contains itself"));
}

}  // namespace
