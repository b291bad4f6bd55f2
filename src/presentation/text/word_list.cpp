#include "presentation/text/word_list.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>

#include "platform/base/log.h"
#include "platform/base/text.h"

namespace Zarn {
namespace {

/// Keeps a pattern that backtracks without end from stalling a frame.
constexpr std::uint32_t kMatchLimit = 100'000;

bool IsPlain(std::string_view entry) { return entry.find_first_of("\\^$.[|()?*+{") == entry.npos; }

/// Whether an entry of the list may change what another one matches: by options that run on past it, by group numbers
/// or names that run across entries, by quoting or verbs, or by asking where the last match ended or where this one
/// starts. Anything doubtful counts, as then the list is only matched more slowly.
bool ReachesAcross(std::string_view list) {
  for (std::size_t i = 0; i + 1 < list.size(); ++i) {
    const char letter = list[i], next = list[i + 1];
    if (letter == '\\') {
      if (std::string_view("123456789gkQKG").find(next) != std::string_view::npos) return true;
      ++i;
    } else if (letter == '(' && next == '*') {
      return true;
    } else if (letter == '(' && next == '?') {
      const std::string_view group = list.substr(i + 2);
      const bool keepsToItself = group.starts_with(':') || group.starts_with('=') || group.starts_with('!') ||
                                 group.starts_with('>') || group.starts_with("<=") || group.starts_with("<!");
      if (!keepsToItself) return true;
    }
  }
  return false;
}

/// Up to the first comma outside brackets; with a bracket that never closes, up to the first of all.
std::string_view FirstEntry(std::string_view list) {
  int depth = 0;
  bool inClass = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const char letter = list[i];
    const std::string_view rest = list.substr(i + 1);
    if (letter == '\\') {
      ++i;
    } else if (inClass) {
      // The bracket of a named class such as [:alpha:] does not close the class.
      const std::size_t named = letter == '[' && rest.starts_with(':') ? rest.find(":]") : rest.npos;
      if (named != rest.npos && rest.find(']') > named) i += named + 2;
      inClass = letter != ']';
    } else if (letter == '[') {
      // A closing bracket first in the class, or right after its caret, is one of its letters.
      i += rest.starts_with(']') ? 1 : rest.starts_with("^]") ? 2 : 0;
      inClass = true;
    } else if (letter == ',' && depth <= 0) {
      return list.substr(0, i);
    } else {
      depth += (letter == '(') - (letter == ')');
    }
  }
  return depth > 0 || inClass ? list.substr(0, list.find(',')) : list;
}

std::uint64_t Edge(int node, char byte) {
  return static_cast<std::uint64_t>(node) << 8 | static_cast<std::uint8_t>(byte);
}

std::string Reason(int error) {
  PCRE2_UCHAR message[128] = {};
  pcre2_get_error_message(error, message, sizeof message);
  return reinterpret_cast<const char*>(message);
}

}  // namespace

class WordList::Pattern {
 public:
  Pattern(std::string_view source, int entry) : m_source(source), m_entry(entry) {
    PCRE2_SIZE offset = 0;
    m_code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.data()), source.size(),
                               PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C, &m_error,
                               &offset, nullptr));
    pcre2_set_match_limit(m_limits.get(), kMatchLimit);
  }

  bool IsValid() const { return m_code != nullptr; }
  /// Why it does not compile.
  std::string Error() const { return Reason(m_error); }

  Match Find(std::string_view text, std::size_t from) const {
    const int result = pcre2_match(m_code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), from,
                                   PCRE2_NOTEMPTY, m_found.get(), m_limits.get());
    if (result < PCRE2_ERROR_NOMATCH)
      Log::Warning("the word list's entry \"{}\" gave up: {}", m_source, Reason(result));
    if (result < 0) return {};
    const PCRE2_SIZE* bounds = pcre2_get_ovector_pointer(m_found.get());
    return {bounds[0], bounds[1], m_entry};
  }

 private:
  struct Free {
    void operator()(pcre2_code* code) const { pcre2_code_free(code); }
    void operator()(pcre2_match_data* data) const { pcre2_match_data_free(data); }
    void operator()(pcre2_match_context* context) const { pcre2_match_context_free(context); }
  };

  std::string m_source;
  int m_entry;
  int m_error = 0;
  std::unique_ptr<pcre2_code, Free> m_code;
  std::unique_ptr<pcre2_match_data, Free> m_found{pcre2_match_data_create(1, nullptr)};
  std::unique_ptr<pcre2_match_context, Free> m_limits{pcre2_match_context_create(nullptr)};
};

WordList::WordList(std::string_view list) {
  const auto asAlternation = [](std::string_view entries) {
    return ReplaceAll(ReplaceAll(entries, ",,", ","), ",", "|");
  };
  while (list.ends_with('\n') || list.ends_with('\r')) list.remove_suffix(1);
  if (ReachesAcross(list)) {
    Pattern whole(asAlternation(list), 0);
    if (whole.IsValid()) {
      m_patterns.push_back(std::move(whole));
      return;
    }
    Log::Warning("the word list does not compile as one expression, so its entries are matched one by one: {}",
                 whole.Error());
  }
  for (int entry = 0; !list.empty(); ++entry) {
    const std::string_view written = FirstEntry(list);
    const std::string word = asAlternation(written);
    list.remove_prefix(std::min(written.size() + 1, list.size()));
    if (word.empty()) continue;
    if (IsPlain(word)) {
      AddWord(word, entry);
    } else if (Pattern pattern(word, entry); pattern.IsValid()) {
      m_patterns.push_back(std::move(pattern));
    } else {
      Log::Warning("the word list's entry \"{}\" is skipped: {}", word, pattern.Error());
    }
  }
}

WordList::~WordList() = default;

void WordList::AddWord(std::string_view word, int entry) {
  int node = 0;
  for (char byte : word) {
    const auto [edge, isNew] = m_edges.try_emplace(Edge(node, byte), m_entryAt.size());
    if (isNew) m_entryAt.push_back(kNoEntry);
    node = edge->second;
  }
  m_entryAt[node] = std::min(m_entryAt[node], entry);
}

WordList::Match WordList::FindWord(std::string_view text, std::size_t from) const {
  Match best;
  if (m_edges.empty()) return best;
  for (std::size_t start = from; start < text.size() && best.entry == kNoEntry; ++start) {
    int node = 0;
    for (std::size_t end = start; end < text.size();) {
      const auto edge = m_edges.find(Edge(node, text[end++]));
      if (edge == m_edges.end()) break;
      node = edge->second;
      if (m_entryAt[node] < best.entry) best = {start, end, m_entryAt[node]};
    }
  }
  return best;
}

std::string WordList::Mask(std::string_view text) const {
  if (text.empty()) return {};
  // The next match of each pattern, and last that of the trie. One is sought anew only when a mask has passed its
  // start.
  const auto find = [&](std::size_t source, std::size_t from) {
    return source < m_patterns.size() ? m_patterns[source].Find(text, from) : FindWord(text, from);
  };
  std::vector<Match> next(m_patterns.size() + 1);
  for (std::size_t source = 0; source < next.size(); ++source) next[source] = find(source, 0);

  std::string masked;
  std::size_t done = 0;
  for (;;) {
    const Match first =
        std::ranges::min(next, {}, [](const Match& match) { return std::pair(match.start, match.entry); });
    if (first.entry == kNoEntry) return masked.append(text.substr(done));
    masked.append(text.substr(done, first.start - done)).append("**");
    done = first.end;
    for (std::size_t source = 0; source < next.size(); ++source) {
      if (next[source].start < done) next[source] = find(source, done);
    }
  }
}

}  // namespace Zarn
