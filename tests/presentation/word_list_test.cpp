/*
 * Checks that a comma-separated list of patterns masks a text just as PCRE2 does with the whole
 * list as one alternation. AsOneExpression gives that reference answer, and ExpectAsOneExpression
 * holds both it and WordList to a result written by hand. Fixed cases cover the order of matches,
 * entries that lean on one another and commas that do not separate. The random tests compare
 * generated lists and texts, from generators with the default seed, so a failure comes back on the
 * next run.
 */
#include "presentation/text/word_list.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <random>
#include <regex>

#include "platform/base/text.h"
#include "rig/engine_test.h"

using Zarn::WordList;

namespace {

using WordListTest = EngineTest;

/// What PCRE2 makes of the list as one expression, with the filter's options, where a match of no length does not
/// count; nullopt when that does not compile. As the filter does, it drops the line break that ends the list.
std::optional<std::string> AsOneExpression(std::string_view list, std::string_view text) {
  while (list.ends_with('\n') || list.ends_with('\r')) list.remove_suffix(1);
  // Pairs of commas go first, so "foo,,bar" becomes "foo|bar" without an empty branch. One comma
  // at either end still leaves such a branch.
  const std::string pattern = ReplaceAll(ReplaceAll(list, ",,", ","), ",", "|");
  int error = 0;
  PCRE2_SIZE offset = 0;
  // PCRE2_MATCH_INVALID_UTF lets a text hold bytes that are not UTF-8, which no match then spans;
  // with PCRE2_UTF alone such a text would be an error.
  const std::unique_ptr<pcre2_code, void (*)(pcre2_code*)> code(
      pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                    PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C, &error, &offset,
                    nullptr),
      pcre2_code_free);
  if (!code) return std::nullopt;
  // A match takes at least one byte and puts in two, so 3 bytes of text need at most 6, and one
  // more for the zero that PCRE2 writes at the end.
  std::string masked(2 * text.size() + 1, '\0');
  // Goes in as the room in the buffer and comes back as the length of the result, without the
  // closing zero.
  PCRE2_SIZE length = masked.size();
  // Without PCRE2_NOTEMPTY an entry like "x*" would put a mask wherever it matches nothing.
  const int result = pcre2_substitute(
      code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), 0, PCRE2_SUBSTITUTE_GLOBAL | PCRE2_NOTEMPTY,
      nullptr, nullptr, reinterpret_cast<PCRE2_SPTR>("**"), 2, reinterpret_cast<PCRE2_UCHAR*>(masked.data()), &length);
  // No match gives 0 and a plain copy of the text; below 0 is an error, such as a match limit that
  // was reached.
  EXPECT_GE(result, 0) << pattern;
  return masked.substr(0, length);
}

/// Each case as PCRE2 masks it, and as the filter does.
void ExpectAsOneExpression(std::span<const std::array<std::string, 3>> cases) {
  for (const auto& [list, text, masked] : cases) {
    // Checks the expected text itself, so that a failure of the next line alone points at
    // WordList.
    EXPECT_EQ(AsOneExpression(list, text), masked) << list;
    EXPECT_EQ(WordList(list).Mask(text), masked) << list;
  }
}

// The match that starts first wins, and at the same place the entry that comes first, not the
// longest: "ab,abc" leaves the "c" of "abc", while "abc,ab" masks it whole.
TEST_F(WordListTest, MasksTheLeftmostMatchOfTheEarliestEntry) {
  // A comma inside brackets does not end an entry: "b(a,e)d" acts as "b(a|e)d" and masks "bed",
  // and "x[(,y]" is one class after an "x". The escaped "\(" opens no group.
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

// std::regex also takes the leftmost match and then the first alternative that fits, which makes
// it a second reference that does not rest on PCRE2.
TEST_F(WordListTest, AgreesWithOneAlternationOfTheSameEntries) {
  std::minstd_rand random;
  const auto word = [&](std::string_view letters, int length) {
    std::string text;
    while (length-- > 0) text += letters[random() % letters.size()];
    return text;
  };
  for (int round = 0; round < 100; ++round) {
    std::string list = word("abc", 3);
    // Entries have 2 to 4 characters from a small set, so that many overlap or begin alike. None
    // is empty, so each comma can become "|" as it is.
    for (int entry = 0; entry < 5; ++entry) list += "," + word("aabbcc.", 2 + random() % 3);
    const std::string text = word("abc", 40);
    ASSERT_EQ(WordList(list).Mask(text), std::regex_replace(text, std::regex(ReplaceAll(list, ",", "|")), "**"))
        << list;
  }
}

// These entries mean something else when each is matched alone. In "(b),(a)\1" the "\1" is the
// group of the first entry, which is unset when the second is tried, so "aa" stays; "(a)\1" by
// itself would mask it.
TEST_F(WordListTest, EntriesThatReachAcrossActAsOneExpression) {
  // "\G" holds only where the last match ended: in "bab ab" the first "a" follows a masked "b" and
  // is masked, the second follows a blank and stays. A "]" that comes first in a class is a member
  // of it, so "[]a,b]" masks "b", "]" and "|".
  const std::array<std::string, 3> cases[] = {
      {"(?i)foo,bar", "BAR Foo", "** **"},
      {"(b),(a)\\1", "aa", "aa"},
      {"a(?i),b,c", "A B C b", "A ** ** **"},
      {"(?<d>\\d),#(?&d)", "#5 7", "** **"},
      {"\\Qa,b\\E", "a,b a|b", "a,b **"},
      {"b,\\Ga", "bab ab", "****** a**"},
      {"ab\\Kc,bc", "abc", "ab**"},
      {"x(*COMMIT)y,xz", "xz xy", "xz xy"},
      {"(?x) a b,c\\ d", "ab cd c d", "** cd **"},
      {"(a)?,(?(1)b|c)", "ab c", "**b **"},
      {"(?i),x*,,", "aXx", "a**"},
      {"[]a,b],[^]x,y]", "b] |x", "********x"},
      {"[[:digit:],x]", "1,x", "**,**"},
      // Where a byte that is not UTF-8 cuts the text, PCRE2's interpreter finds an end of the text there.
      {"(?i)a\\z,b",
       "a\xFF"
       "Ab",
       "**\xFF"
       "A**"},
  };
  ExpectAsOneExpression(cases);

  std::minstd_rand random;
  const std::array<std::string_view, 14> pieces = {"a",  "b",   "B",   "(a)",  "(b)",   "\\1",  "\\2",
                                                   "b*", "\\K", "\\G", "(?i)", "(?-i)", "(?1)", "(?|(a)|b)"};
  for (int round = 0; round < 300; ++round) {
    std::string list, text;
    for (int entry = 0; entry < 5; ++entry) {
      if (entry > 0) list += ',';
      // One to three pieces make an entry, so a group and what refers to it often land in
      // different entries.
      for (int piece = 1 + random() % 3; piece > 0; --piece) list += pieces[random() % pieces.size()];
    }
    for (int letter = 0; letter < 30; ++letter) text += "abAB "[random() % 5];
    // Lists that do not compile as a whole, such as one with "\2" but a single group, are passed
    // over.
    if (const auto expected = AsOneExpression(list, text)) {
      ASSERT_EQ(WordList(list).Mask(text), *expected) << list;
    }
  }
}

TEST_F(WordListTest, SplitsTheListOnlyWhereTheOneExpressionHasBranches) {
  // "\c" flips the bit 0x40 of the character after it: "|" is 0x7C, which gives 0x3C, "<". So
  // "a\c,b" is one entry that matches "a<b".
  const std::array<std::string, 3> cases[] = {
      // The comma pass comes first, so an escaped comma before a separator escapes the "|" it becomes.
      {"foo\\,,bar", "foo|bar foo bar", "** foo bar"},
      // "\c" takes the next character, here the "|".
      {"a\\c,b", "a<b a b", "** a b"},
      // A "[:" with a "]" before any ":]" is two letters of the class, not the start of a named one.
      {"[[:]x(a,b),foo", "[xa :xb foo", "** ** **"},
      {"[x[:alpha:]],é,[:a]", "é1 ]:", "**1 ]**"},
      // Alone, ".*" is tried only where lines start; in an alternation, after the byte that is not UTF-8 too.
      {"x,.*", "\xFF{a", "\xFF**"},
      {".*,.*", "\xFF{a\nb", "\xFF{a\n**"},
  };
  ExpectAsOneExpression(cases);
}

TEST_F(WordListTest, AgreesWithTheOneExpressionOnRandomListsAndBytes) {
  std::minstd_rand random;
  const auto pick = [&](const auto& pieces, int count) {
    std::string text;
    while (count-- > 0) text += pieces[random() % pieces.size()];
    return text;
  };
  const std::vector<std::string_view> listPieces = {
      "a",    "b",   "ab",  "é",       "x",      ",",     ",",   ",,",  "\\,",         "\\c", "\\",  "[",
      "]",    "[^",  "[:",  ":]",      "[[:]",   "[:a:]", "(",   ")",   "(?:",         "(?=", "(?!", "(?<=",
      "(?<!", "(?>", ".",   ".*",      "*",      "+",     "?",   "{2}", "{1,2}",       "^",   "$",   "\\b",
      "\\w",  "\\d", "\\s", "\\x{FF}", "\\p{L}", "|",     "\\|", "\\]", "\\\\",        "{",   "}",   "\\A",
      "\\z",  "\n",  "\\X", "(?i)",    ":",      "=",     "[=",  "[.",  "[[:alpha:]]",
  };
  // Every other text is UTF-8 throughout: the last pieces are not.
  const std::vector<std::string_view> textPieces = {"a",        "b",
                                                    "x",        "é",
                                                    ",",        "|",
                                                    "[",        "]",
                                                    ":",        "<",
                                                    "{",        " ",
                                                    "1",        "\n",
                                                    "\xFF",     "\xC3",
                                                    "\xE2\x82", "\xED\xA0\x80",
                                                    "\xC0\xAF", "\xF4\x90\x80\x80"};
  // Must equal the number of pieces at the end of textPieces that are not UTF-8. The second of the
  // three texts draws from the first 20 - 6 = 14 pieces, the others from all 20.
  const std::size_t notUtf8 = 6;
  int compared = 0;
  for (int round = 0; round < 4000; ++round) {
    const std::string list = pick(listPieces, 1 + random() % 10);
    // Built before it is known whether the list compiles as one expression, so malformed lists go
    // through the constructor too.
    const WordList words(list);
    for (int line = 0; line < 3; ++line) {
      const std::string text = pick(std::span(textPieces).first(textPieces.size() - line % 2 * notUtf8), random() % 25);
      const auto expected = AsOneExpression(list, text);
      // Whether it compiles depends on the list alone, so the other texts would give nothing
      // either.
      if (!expected) break;
      ASSERT_EQ(words.Mask(text), *expected) << list << " on " << text;
      ++compared;
    }
    // Drops what was logged about this list; a warning left in the log would fail the test at its
    // end.
    log.Take("the word list");
  }
  // At most 4000 * 3 = 12000 comparisons are possible. The bound keeps the test from passing when
  // hardly any list compiles.
  EXPECT_GT(compared, 3000);
}

// "(open" does not compile, and "(a+)+$" backtracks without a practical end on 60 letters "a" that
// are not at the end of the text. Each costs one message in the log, and "bad" is masked all the
// same.
TEST_F(WordListTest, AMalformedOrRunawayPatternSpoilsNoOther) {
  const WordList words("(open,(a+)+$,bad");
  EXPECT_EQ(log.Take("\"(open\" is skipped"), 1);
  const std::string trap(60, 'a');
  EXPECT_EQ(words.Mask(trap + " bad"), trap + " **");
  EXPECT_EQ(log.Take("gave up"), 1);
}

}  // namespace
