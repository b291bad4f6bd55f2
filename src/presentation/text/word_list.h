#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Zarn {

/// Words to be masked, each a regular expression. It finds what their alternation would (the leftmost match, and there
/// the earliest entry), but plain words go into a trie, so that their number does not matter. A list whose entries
/// reach into one another (an inline option, a back-reference, a named group and the like) is matched as that one
/// alternation, compiled to machine code where the platform allows.
class WordList {
 public:
  /// `list` has commas between its entries; one within brackets stands for "|". Empty entries are dropped, and a
  /// malformed one is skipped with a warning.
  explicit WordList(std::string_view list);
  ~WordList();

  /// The text with "**" in place of each match. A match of no length does not count.
  std::string Mask(std::string_view text) const;

 private:
  class Pattern;
  static constexpr int kNoEntry = INT32_MAX;

  struct Match {
    std::size_t start = std::string_view::npos, end = 0;
    int entry = kNoEntry;
  };

  /// Splits the list's expression into its branches. Unless `skipFaults`, it gives up (false) where the branches
  /// alone would not match as they do together; otherwise it skips, with a warning, those that do not compile.
  bool AddBranches(std::string_view expression, bool skipFaults);
  void Clear();
  void AddWord(std::string_view word, int entry);
  Match FindWord(std::string_view text, std::size_t from) const;

  /// The trie: from a node's number and a byte to the next node, and for each node the entry that ends there.
  std::unordered_map<std::uint64_t, int> m_edges;
  std::vector<int> m_entryAt{kNoEntry};
  std::vector<Pattern> m_patterns;
};

}  // namespace Zarn
