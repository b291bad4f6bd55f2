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

/// Whether a branch of the list's expression may change what another one matches: by options that run on past it, by
/// group numbers or names that run across branches, by quoting or verbs, or by asking where the last match ended or
/// where this one starts. Anything doubtful counts, as then the list is only matched more slowly.
bool ReachesAcross(std::string_view expression) {
  for (std::size_t i = 0; i + 1 < expression.size(); ++i) {
    const char letter = expression[i], next = expression[i + 1];
    if (letter == '\\') {
      if (std::string_view("123456789gkQEKG").find(next) != std::string_view::npos) return true;
      ++i;
    } else if (letter == '(' && next == '*') {
      return true;
    } else if (letter == '(' && next == '?') {
      const std::string_view group = expression.substr(i + 2);
      const bool keepsToItself = group.starts_with(':') || group.starts_with('=') || group.starts_with('!') ||
                                 group.starts_with('>') || group.starts_with("<=") || group.starts_with("<!");
      if (!keepsToItself) return true;
    }
  }
  return false;
}

/// The length of the named class, such as "[:alpha:]", that opens `text` inside a class, or 0. The name runs to the
/// first ":]"; a "]" or another "[:" before it means that the "[" is only a letter of the class.
std::size_t NamedClass(std::string_view text) {
  if (text.size() < 2 || std::string_view(":.=").find(text[1]) == std::string_view::npos) return 0;
  const char close = text[1];
  for (std::size_t i = 2; i + 1 < text.size(); ++i) {
    if (text[i] == '\\' && (text[i + 1] == ']' || text[i + 1] == '\\')) {
      ++i;
    } else if ((text[i] == '[' && text[i + 1] == close) || text[i] == ']') {
      return 0;
    } else if (text[i] == close && text[i + 1] == ']') {
      return i + 2;
    }
  }
  return 0;
}

/// The first branch of an expression: up to its first "|" outside brackets and groups. With a bracket or a group that
/// never closes, the branches cannot be told apart: then up to the first "|" of all, and `closed` is false.
std::string_view FirstBranch(std::string_view expression, bool& closed) {
  int depth = 0;
  bool inClass = false;
  for (std::size_t i = 0; i < expression.size(); ++i) {
    const char letter = expression[i];
    const std::string_view rest = expression.substr(i);
    if (letter == '\\') {
      // "\c" takes the character after it too, whatever that is.
      i += rest.starts_with("\\c") ? 2 : 1;
    } else if (inClass) {
      i += std::max<std::size_t>(letter == '[' ? NamedClass(rest) : 0, 1) - 1;
      inClass = letter != ']';
    } else if (letter == '[') {
      // A closing bracket first in the class, or right after its caret, is one of its letters.
      i += rest.starts_with("[]") ? 1 : rest.starts_with("[^]") ? 2 : 0;
      inClass = true;
    } else if (letter == '|' && depth <= 0) {
      return expression.substr(0, i);
    } else {
      depth += (letter == '(') - (letter == ')');
    }
  }
  closed = depth <= 0 && !inClass;
  return closed ? expression : expression.substr(0, expression.find('|'));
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
  /// `often` asks for machine code, for a pattern that all of each text goes through.
  Pattern(std::string_view source, int entry, std::uint32_t options, bool often = false)
      : m_source(source), m_entry(entry) {
    PCRE2_SIZE offset = 0;
    m_code.reset(pcre2_compile(reinterpret_cast<PCRE2_SPTR>(source.data()), source.size(),
                               PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF | PCRE2_NEVER_BACKSLASH_C | options,
                               &m_error, &offset, nullptr));
    // Where no machine code can be made, matching falls back to the interpreter by itself.
    if (m_code && often) pcre2_jit_compile(m_code.get(), PCRE2_JIT_COMPLETE);
    pcre2_set_match_limit(m_limits.get(), kMatchLimit);
  }

  bool IsValid() const { return m_code != nullptr; }
  /// Why it does not compile.
  std::string Error() const { return Reason(m_error); }

  /// Whether PCRE2 tries it only at the start of the text or of a line, as it does with a leading ".*".
  bool StartsLines() const {
    std::uint32_t type = 0;
    pcre2_pattern_info(m_code.get(), PCRE2_INFO_FIRSTCODETYPE, &type);
    return type == 2;
  }

  /// `machineCode` allows the machine code where there is some; PCRE2's interpreter is the reference.
  Match Find(std::string_view text, std::size_t from, bool machineCode) const {
    const auto match = [&](std::uint32_t options) {
      return pcre2_match(m_code.get(), reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), from,
                         PCRE2_NOTEMPTY | options, m_found.get(), m_limits.get());
    };
    int result = match(machineCode ? 0 : PCRE2_NO_JIT);
    if (result == PCRE2_ERROR_JIT_STACKLIMIT) result = match(PCRE2_NO_JIT);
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
  while (list.ends_with('\n') || list.ends_with('\r')) list.remove_suffix(1);
  const std::string expression = ReplaceAll(ReplaceAll(list, ",,", ","), ",", "|");
  const bool reachesAcross = ReachesAcross(expression);
  if (!reachesAcross && AddBranches(expression, false)) return;
  Pattern whole(expression, 0, 0, true);
  Clear();
  if (whole.IsValid()) {
    m_patterns.push_back(std::move(whole));
    return;
  }
  if (reachesAcross) {
    Log::Warning("the word list does not compile as one expression, so its entries are matched one by one: {}",
                 whole.Error());
  }
  AddBranches(expression, true);
}

bool WordList::AddBranches(std::string_view expression, bool skipFaults) {
  bool startsLines = false;
  std::string_view rest = expression;
  for (int entry = 0; !rest.empty(); ++entry) {
    bool closed = true;
    const std::string_view branch = FirstBranch(rest, closed);
    rest.remove_prefix(std::min(branch.size() + 1, rest.size()));
    if (!closed && !skipFaults) return false;
    if (branch.empty()) continue;
    if (IsPlain(branch)) {
      AddWord(branch, entry);
      continue;
    }
    Pattern pattern(branch, entry, 0);
    if (!pattern.IsValid()) {
      if (!skipFaults) return false;
      Log::Warning("the word list's entry \"{}\" is skipped: {}", branch, pattern.Error());
      continue;
    }
    // PCRE2 tries a pattern that starts with ".*" only where lines start. Alone, a branch is tried everywhere, as it
    // is among others that do not start so; it makes a difference after a byte that is not UTF-8, which ends the
    // reach of ".*".
    if (pattern.StartsLines()) {
      startsLines = true;
      pattern = Pattern(branch, entry, PCRE2_NO_DOTSTAR_ANCHOR);
    }
    m_patterns.push_back(std::move(pattern));
  }
  return skipFaults || !startsLines || !Pattern(expression, 0, 0).StartsLines();
}

void WordList::Clear() {
  m_edges.clear();
  m_entryAt = {kNoEntry};
  m_patterns.clear();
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
  // PCRE2's machine code and its interpreter differ on where "\\z" finds the end of a piece of a text that is not
  // UTF-8, and the interpreter is the reference.
  const bool machineCode = !m_patterns.empty() && IsUtf8(text);
  const auto find = [&](std::size_t source, std::size_t from) {
    return source < m_patterns.size() ? m_patterns[source].Find(text, from, machineCode) : FindWord(text, from);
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
