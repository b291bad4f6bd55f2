#include "presentation/text/word_list.h"

#include <random>
#include <regex>

#include "platform/base/text.h"
#include "rig/engine_test.h"

using Zarn::WordList;

namespace {

using WordListTest = EngineTest;

TEST_F(WordListTest, MasksTheLeftmostMatchOfTheEarliestEntry) {
  const std::array<std::string, 3> cases[] = {
      {"foo,bar", "a foo and a bar, Foo", "a ** and a **, Foo"},
      {",foo,,,bar,\r\n", "foo bar baz", "** ** baz"},
      {"foo,bar\n", "bar", "**"},
      {"ab,abc", "abc", "**c"},
      {"abc,ab", "abc", "**"},
      {"a.,abc", "abc", "**c"},
      {"坏.蛋,\\bass\\b", "大坏的蛋 class ass", "大** class **"},
      {"x*,b.d", "\xFF bad axx", "\xFF ** a**"},
      {"b(a,e)d,\\(,x[(,y],ok", "bed ( xy ok bid", "** ** ** ** bid"},
      {"", "anything", "anything"},
  };
  for (const auto& [list, text, masked] : cases) EXPECT_EQ(WordList(list).Mask(text), masked) << list;
}

TEST_F(WordListTest, AgreesWithOneAlternationOfTheSameEntries) {
  std::minstd_rand random;
  const auto word = [&](std::string_view letters, int length) {
    std::string text;
    while (length-- > 0) text += letters[random() % letters.size()];
    return text;
  };
  for (int round = 0; round < 100; ++round) {
    std::string list = word("abc", 3);
    for (int entry = 0; entry < 5; ++entry) list += "," + word("aabbcc.", 2 + random() % 3);
    const std::string text = word("abc", 40);
    ASSERT_EQ(WordList(list).Mask(text), std::regex_replace(text, std::regex(ReplaceAll(list, ",", "|")), "**"))
        << list;
  }
}

TEST_F(WordListTest, AMalformedOrRunawayPatternSpoilsNoOther) {
  const WordList words("(open,(a+)+$,bad");
  EXPECT_EQ(log.Take("\"(open\" is skipped"), 1);
  const std::string trap(60, 'a');
  EXPECT_EQ(words.Mask(trap + " bad"), trap + " **");
  EXPECT_EQ(log.Take("gave up"), 1);
}

}  // namespace
