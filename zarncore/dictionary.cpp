/*
 * Keeps the text pairs of a dictionary in the order they were added and lets a host walk them
 * through untyped pointers. An iterator comes from CDictionayAllKeys, CDictionayNextKey moves it
 * on, and the key it gives leads to both texts of an entry. Everything belongs to the dictionary
 * until TakeDictionary deletes it, except the texts returned, which are copies.
 */
#include "dictionary.h"

#include <algorithm>
#include <cstring>
#include <deque>

using namespace Desktop;

/// An iterator is the address of a position, and a key that of an entry.
struct CDictionary {
  Entries entries;
  // A deque leaves its elements in place when it grows at the end, so earlier iterators stay valid
  // when another is made.
  std::deque<std::size_t> positions;
};

namespace Desktop {

Text ToText(const char* text) { return text ? Text(text) : std::nullopt; }
const char* ToPointer(const Text& text) { return text ? text->c_str() : nullptr; }
char* ToResult(const Text& text) { return text ? strdup(text->c_str()) : nullptr; }

CDictionary* MakeDictionary(Entries entries) { return new CDictionary{std::move(entries)}; }

Entries TakeDictionary(CDictionary* dictionary) {
  if (!dictionary) return {};
  Entries entries = std::move(dictionary->entries);
  delete dictionary;
  return entries;
}

}  // namespace Desktop

CDictionary* CDictionaryMake() { return MakeDictionary({}); }

void CDictionaryAdd(CDictionary* dictionary, const char* key, const char* value) {
  if (!dictionary || !key) return;
  Entries& entries = dictionary->entries;
  const auto found = std::ranges::find(entries, std::string_view(key), &Entries::value_type::first);
  // A key added again keeps its place and takes the new value: a=1, b=2, a=3 gives a=3, b=2.
  if (found != entries.end()) {
    found->second = ToText(value);
  } else {
    entries.emplace_back(key, ToText(value));
  }
}

void* CDictionayAllKeys(CDictionary* dictionary) {
  return dictionary ? &dictionary->positions.emplace_back(0) : nullptr;
}

int CDictionayHasNext(CDictionary* dictionary, void* iterator) {
  return dictionary && iterator && *static_cast<std::size_t*>(iterator) < dictionary->entries.size();
}

void* CDictionayNextKey(CDictionary* dictionary, void* iterator) {
  if (!CDictionayHasNext(dictionary, iterator)) return nullptr;
  // Gives the entry at the old position, then steps. With two entries the position goes 0, 1, 2,
  // and the next call gives NULL.
  return &dictionary->entries[(*static_cast<std::size_t*>(iterator))++];
}

char* Safe2String(void* key) { return key ? ToResult(static_cast<Entries::value_type*>(key)->first) : nullptr; }

// The key alone leads to the value, so the result is right although the iterator has already moved
// past that entry.
char* CDictionayNextStringValue(CDictionary*, void*, void* key) {
  return key ? ToResult(static_cast<Entries::value_type*>(key)->second) : nullptr;
}
