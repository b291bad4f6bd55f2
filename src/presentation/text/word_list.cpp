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

/// Up to the first comma outside brackets; with a bracket that never closes, up to the first of all.
std::string_view FirstEntry(std::string_view list) {
  int depth = 0;
  bool inClass = false;
  for (std::size_t i = 0; i < list.size(); ++i) {
    const char letter = list[i];
    if (letter == '\\') {
      ++i;
    } else if (inClass || letter == '[') {
      inClass = letter != ']';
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
    int error = 0;
    PCRE2_SIZE offset = 0;
    m_code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.data()), source.size(),
                               PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C, &error,
                               &offset, nullptr));
    if (!m_code) Log::Warning("the word list's entry \"{}\" is skipped: {}", source, Reason(error));
    pcre2_set_match_limit(m_limits.get(), kMatchLimit);
  }

  bool IsValid() const { return m_code != nullptr; }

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
  std::unique_ptr<pcre2_code, Free> m_code;
  std::unique_ptr<pcre2_match_data, Free> m_found{pcre2_match_data_create(1, nullptr)};
  std::unique_ptr<pcre2_match_context, Free> m_limits{pcre2_match_context_create(nullptr)};
};

WordList::WordList(std::string_view list) {
  while (list.ends_with('\n') || list.ends_with('\r')) list.remove_suffix(1);
  for (int entry = 0; !list.empty(); ++entry) {
    const std::string_view written = FirstEntry(list);
    const std::string word = ReplaceAll(ReplaceAll(written, ",,", ","), ",", "|");
    list.remove_prefix(std::min(written.size() + 1, list.size()));
    if (word.empty()) continue;
    if (IsPlain(word)) {
      AddWord(word, entry);
    } else if (Pattern pattern(word, entry); pattern.IsValid()) {
      m_patterns.push_back(std::move(pattern));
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
