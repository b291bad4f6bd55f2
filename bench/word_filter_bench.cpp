// Compares the word filter with a single PCRE2 alternation on a list of 20,000 words of two to
// four ideographs. Both must give the same masked line before they are timed, and the line must
// contain a masked word.
#define PCRE2_CODE_UNIT_WIDTH 32
#include <pcre2.h>

#include <random>

#include "bench.h"
#include "platform/base/text.h"
#include "presentation/text/word_list.h"

namespace {

/// The words as one expression. The 8-bit library refuses a pattern of this size.
class Alternation {
 public:
  explicit Alternation(std::string_view list) {
    const std::u32string pattern = DecodeUtf8(ReplaceAll(list, ",", "|"));
    int error = 0;
    PCRE2_SIZE offset = 0;
    m_code.reset(pcre2_compile(Units(pattern), pattern.size(), PCRE2_UTF, &error, &offset, nullptr));
  }

  std::string Mask(std::string_view line) const {
    const std::u32string text = DecodeUtf8(line), mask = U"**";
    // Room for the worst growth, where single characters each become two: 4 characters need 8
    // units, and one more for the closing zero.
    std::vector<PCRE2_UCHAR> masked(2 * text.size() + 1);
    PCRE2_SIZE length = masked.size();
    if (pcre2_substitute(m_code.get(), Units(text), text.size(), 0, PCRE2_SUBSTITUTE_GLOBAL, nullptr, nullptr,
                         Units(mask), mask.size(), masked.data(), &length) < 0) {
      return {};
    }
    return EncodeUtf8(std::u32string(masked.begin(), masked.begin() + length));
  }

 private:
  static PCRE2_SPTR Units(const std::u32string& text) { return reinterpret_cast<PCRE2_SPTR>(text.data()); }

  std::unique_ptr<pcre2_code, void (*)(pcre2_code*)> m_code{nullptr, pcre2_code_free};
};

TEST(WordFilter, TwentyThousandWords) {
  std::minstd_rand random;
  const auto ideographs = [&](int count) {
    std::u32string text;
    while (count-- > 0) text += static_cast<char32_t>(0x4E00 + random() % 3000);
    return EncodeUtf8(text);
  };
  std::string list = ideographs(3), line;
  for (int i = 1; i < 20'000; ++i) {
    const std::string word = ideographs(2 + i % 3);
    list += "," + word;
    // Happens at 4,500, 9,000, 13,500 and 18,000, where the word has two ideographs, so the line
    // is 4 * (23 + 2) = 100 characters long.
    if (i % 4500 == 0) line += ideographs(23) + word;
  }

  const Zarn::WordList words(list);
  const Alternation alternation(list);
  ASSERT_THAT(words.Mask(line), testing::HasSubstr("**"));
  ASSERT_EQ(words.Mask(line), alternation.Mask(line));
  ReportAtLeast("one alternation / word filter",
                1 / TimeRatio([&] { words.Mask(line); }, [&] { alternation.Mask(line); }), 50);
}

}  // namespace
