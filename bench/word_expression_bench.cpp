// Times the word filter on a list that it has to match as one regular expression, against a bare
// loop over PCRE2's compiled matcher. The test builds the word list and a text that holds some of
// its words from a generator with its default seed, so the input is the same on each run. Before
// timing, it checks that both sides mask the text alike and that something was masked.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <random>

#include "bench.h"
#include "platform/base/text.h"
#include "presentation/text/word_list.h"

namespace {

/// The list as one expression, matched by PCRE2's machine code with the filter's options, in a plain loop.
class MachineCode {
 public:
  explicit MachineCode(std::string_view list) {
    const std::string pattern = ReplaceAll(list, ",", "|");
    int error = 0;
    PCRE2_SIZE offset = 0;
    m_code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                               PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C, &error,
                               &offset, nullptr));
    // A pattern that did not compile leaves the pointer null and the flag false. Mask relies on
    // machine code being there, so ask IsCompiled first.
    m_compiled = m_code && pcre2_jit_compile(m_code.get(), PCRE2_JIT_COMPLETE) == 0;
  }

  bool IsCompiled() const { return m_compiled; }

  std::string Mask(std::string_view text) const {
    const auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    std::string masked;
    std::size_t done = 0;
    while (pcre2_jit_match(m_code.get(), subject, text.size(), done, PCRE2_NOTEMPTY, m_found.get(), nullptr) > 0) {
      const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(m_found.get());
      masked.append(text.substr(done, bounds[0] - done)).append("**");
      // Goes on behind the match: with the word "abcd", "xx abcd yy" gives "xx **" and then " yy"
      // from the rest.
      done = bounds[1];
    }
    return masked.append(text.substr(done));
  }

 private:
  std::unique_ptr<pcre2_code, void (*)(pcre2_code*)> m_code{nullptr, pcre2_code_free};
  // One pair of offsets is enough, for the whole match; a pattern with capturing groups would make
  // the match return 0 and end Mask's loop.
  std::unique_ptr<pcre2_match_data, void (*)(pcre2_match_data*)> m_found{pcre2_match_data_create(1, nullptr),
                                                                         pcre2_match_data_free};
  bool m_compiled = false;
};

TEST(WordFilter, ThreeThousandWordsAsOneExpression) {
  std::minstd_rand random;
  const auto word = [&] {
    std::string letters(4 + random() % 5, 'a');
    for (char& letter : letters) letter = static_cast<char>('a' + random() % 26);
    return letters;
  };
  // The leading option reaches across the list, so it is matched as one expression.
  std::string list = "(?-i)";
  std::vector<std::string> words;
  for (int i = 0; i < 3'000; ++i) list += (i > 0 ? "," : "") + words.emplace_back(word());
  std::string text;
  while (text.size() < 20'000) text += (random() % 10 == 0 ? words[random() % words.size()] : word()) + " ";
  // Cuts the text to its exact length, even through the middle of a word.
  text.resize(20'000);

  const Zarn::WordList filter(list);
  const MachineCode machineCode(list);
  ASSERT_TRUE(machineCode.IsCompiled());
  ASSERT_THAT(filter.Mask(text), testing::HasSubstr("**"));
  ASSERT_EQ(filter.Mask(text), machineCode.Mask(text));
  ReportAtMost("one expression of 3,000 words / PCRE2's machine code",
               TimeRatio([&] { filter.Mask(text); }, [&] { machineCode.Mask(text); }), 1.3);
}

}  // namespace
