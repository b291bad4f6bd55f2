/*
 * Lays text out in boxes of known size and compares the lines, caret points and sizes that come
 * back. A label takes its text and settings through setters, and its layout is asked for again
 * after them, so a layout that went stale would show here. LinesOf turns such a layout into plain
 * strings in visual order, which is how wrapping, dropped lines and right-to-left text are
 * checked. The last test builds layouts without a label, from random text and extreme numbers, and
 * checks only rules that hold for whatever it is given.
 */
#include <random>

#include "platform/base/text.h"
#include "platform/engine/canvas/content_size_fitter.h"
#include "platform/packages/rich_text/arabic_lines.h"
#include "rig/label_test.h"

using namespace Engine;
using testing::ElementsAre;

namespace {

class TextLayoutTest : public LabelTest {
 protected:
  /// Each line as it stands from left to right, without its tags.
  static std::vector<std::string> LinesOf(Text& label) {
    std::vector<std::string> lines;
    for (const LaidLine& line : label.GetLayout().Lines()) {
      std::u32string codes;
      for (const MarkedCharacter& character : label.GetLayout().VisualLine(line)) codes += character.code;
      lines.push_back(EncodeUtf8(codes));
    }
    return lines;
  }
};

TEST_F(TextLayoutTest, LinesBreakWhereTheScriptAllows) {
  // All boxes are 105 wide. The space at a wrap is not part of the line, "\r\n" is one break, and
  // a final newline opens an empty last line. A word wider than the box is split between
  // characters, so nine m give 4, 4 and 1. A full stop may not begin a line, so 四 moves down with
  // it although four characters would fit.
  const std::pair<std::string, std::vector<std::string>> cases[] = {
      {"", {""}},
      {"one two three", {"one two", "three"}},
      {"one <b>t</b>wo th<i>ree</i>", {"one two", "three"}},
      {"a\n\nb\r\nc\n", {"a", "", "b", "c", ""}},
      {"mmmmmmmmm", {"mmmm", "mmmm", "m"}},
      {"一二三四五六", {"一二三四", "五六"}},
      {"一二三四。五", {"一二三", "四。五"}},
  };
  for (const auto& [text, lines] : cases) EXPECT_EQ(LinesOf(AddLabel(text, {105, 500})), lines) << text;
}

TEST_F(TextLayoutTest, TagsNestAndWhatIsNoTagIsShown) {
  const std::pair<std::string, std::string> cases[] = {
      {"<b>a<I>b</b>c</i>d", "<b>a</b><i><b>b</b></i><i>c</i>d"},
      {"<color=red>a<color=\"#00ff0080\">b</color>c",
       "<color=#FF0000FF>a</color><color=#00FF0080>b</color><color=#FF0000FF>c</color>"},
      {"<size=40>a</size>", "<size=40>a</size>"},
      {"a < b > c</b><size=-1><color=nope><wave><", "a < b > c</b><size=-1><color=nope><wave><"},
  };
  for (const auto& [text, written] : cases) {
    auto characters = ReadMarkup(DecodeUtf8(text));
    // ReadMarkup keeps the tags as characters marked isTag. Without them WriteMarkup has only the
    // styles of the remaining characters to write tags from.
    std::erase_if(characters, [](const MarkedCharacter& character) { return character.isTag; });
    EXPECT_EQ(WriteMarkup(characters), written);
  }
  Text& label = AddLabel("<b>a</b>");
  label.SetRichText(false);
  EXPECT_THAT(LinesOf(label), ElementsAre("<b>a</b>"));
}

TEST_F(TextLayoutTest, AlignmentSpacingAndOverflowPlaceTheLines) {
  Text& label = AddLabel("one <size=48>two</size> three four", {140, 90});
  EXPECT_THAT(LinesOf(label), ElementsAre("one two", "three four"));
  // The larger word sets the height of its whole line, here twice that of the line below.
  const float tall = label.GetLayout().Lines()[0].height;
  EXPECT_FLOAT_EQ(tall, 2 * label.GetLayout().Lines()[1].height);
  // Points are measured from the middle of the 140 by 90 box with y upwards, so this is its top
  // left corner.
  EXPECT_EQ(label.GetLayout().CaretPosition(0), Vector2(-70, 45));

  label.SetAlignment(Alignment::LowerRight);
  // Index 999 is past the end and gives the caret after the last character. Its y is the top of
  // the last line, which stands on the bottom edge at -45 and is tall / 2 high.
  EXPECT_NEAR(label.GetLayout().CaretPosition(999).x, 70, 0.01);
  EXPECT_NEAR(label.GetLayout().CaretPosition(999).y, -45 + tall / 2, 0.01);

  // The first line now takes 2 * tall and the last still its own tall / 2, hence 2.5 * tall. That
  // is too high for the box, so the second line is dropped, yet the preferred height counts it.
  label.SetLineSpacing(2);
  EXPECT_THAT(LinesOf(label), ElementsAre("one two"));
  EXPECT_FLOAT_EQ(label.PreferredHeight(), 2.5f * tall);
  label.SetVerticalOverflow(VerticalOverflow::Overflow);
  EXPECT_EQ(LinesOf(label).size(), 2);
  label.SetHorizontalOverflow(HorizontalOverflow::Overflow);
  EXPECT_THAT(LinesOf(label), ElementsAre("one two three four"));
}

TEST_F(TextLayoutTest, EveryCaretIsFoundAgainUnderItsOwnPoint) {
  for (const char* text : {"one two three\n\n四五", "مرحبا بكم في عالم"}) {
    const TextLayout& layout = AddLabel(text, {105, 500}).GetLayout();
    // Runs up to and including the size, since there is also a caret after the last character.
    for (int index = 0; index <= std::ssize(layout.Characters()); ++index) {
      // The point lies slightly right of the caret and below its top, inside the line, so it must
      // lead back to this index and not to a neighbour.
      EXPECT_EQ(layout.IndexAt(layout.CaretPosition(index) + Vector2(1, -5)), index) << text;
    }
  }
}

TEST_F(TextLayoutTest, AFittedLabelFollowsItsTextWithoutWrapping) {
  Text& label = AddLabel("Short");
  auto& fitter = label.GetSceneObject().AddComponent<ContentSizeFitter>();
  fitter.SetHorizontalFit(ContentSizeFitter::FitMode::PreferredSize);
  fitter.SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  Step();
  const Vector2 before = label.GetLayoutRect().Size();
  label.SetText("AVA Wave, a longer one\nand a second");
  Step();
  EXPECT_THAT(LinesOf(label), ElementsAre("AVA Wave, a longer one", "and a second"));
  EXPECT_GT(label.GetLayoutRect().Size().x, 3 * before.x);
  EXPECT_FLOAT_EQ(label.GetLayoutRect().Size().y, 2 * before.y);
}

TEST_F(TextLayoutTest, ArabicIsJoinedAndWrappedBeforeItIsTurnedRound) {
  // "Peace 12 door": the first word has the lam-alef ligature, and the digits keep their direction.
  const std::string typed = "سلام 12 <color=red>باب</color>";
  // Written as seen from left to right, so the first letter of each word stands last.
  const std::string peace = "\uFEE1\uFEFC\uFEB3", door = "\uFE8F\uFE8E\uFE91";
  Text& label = AddLabel(typed, {100, 100});
  EXPECT_THAT(LinesOf(label), ElementsAre("12 " + peace, door));

  const std::string corrected = RichText::CorrectArabic(typed, label);
  EXPECT_EQ(corrected, "12 " + peace + "\n<color=#FF0000FF>" + door + "</color>");
  // Corrected text passes through unchanged, so correcting twice does no harm, and a label does
  // not turn it round again.
  EXPECT_EQ(RichText::CorrectArabic(corrected, label), corrected);
  label.SetText(corrected);
  EXPECT_THAT(LinesOf(label), ElementsAre("12 " + peace, door));
}

TEST_F(TextLayoutTest, AnyTextAndAnyNumbersLeaveEachCharacterOnOneLine) {
  const char* pieces[] = {"a",   " ",    "\n",     "\t",     "لا",     "ب",      "(",      ")",    "中",
                          "<b>", "</b>", "\u2067", "\u2069", "\u202E", "\u064E", "\u2029", "\xFF", "<size=99999>"};
  const float numbers[] = {0, -50, 1, 60, 1e30f, INFINITY, NAN};
  // The default seed is fixed, so each run meets the same 500 rounds and a failure can be
  // repeated.
  std::minstd_rand random;
  for (int round = 0; round < 500; ++round) {
    std::string text;
    for (int count = random() % 60; count > 0; --count) text += pieces[random() % std::size(pieces)];
    const auto number = [&] { return numbers[random() % std::size(numbers)]; };
    const TextLayout layout(text, Font::Default(), {.lineSpacing = number()}, {0, 0, number(), number()});
    int next = 0;
    // exchange hands back the former end and stores the new one, so a gap or an overlap between
    // two lines fails at once.
    for (const LaidLine& line : layout.Lines()) ASSERT_EQ(line.start, std::exchange(next, line.end));
    ASSERT_EQ(next, layout.Characters().size());
    ASSERT_LE(layout.IndexAt({number(), number()}), next);
  }
}

}  // namespace
