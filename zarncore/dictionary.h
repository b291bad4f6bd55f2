#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "zarncore.h"

namespace Desktop {

using Text = std::optional<std::string>;
using Entries = std::vector<std::pair<std::string, Text>>;

Text ToText(const char* text);
const char* ToPointer(const Text& text);
/// A copy for the host to free.
char* ToResult(const Text& text);

CDictionary* MakeDictionary(Entries entries);
/// Frees the dictionary and gives what it held.
Entries TakeDictionary(CDictionary* dictionary);

}  // namespace Desktop
