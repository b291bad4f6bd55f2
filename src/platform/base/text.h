#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A text that can be absent as well as empty. Scripts see an absent one as nil.
using OptionalText = std::optional<std::string>;

inline bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

/// Without the blanks and line breaks at either end.
std::string_view Trim(std::string_view text);
/// Without a leading UTF-8 byte-order mark.
std::string_view SkipByteOrderMark(std::string_view text);
/// Every piece between separators, the empty ones too. The pieces point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
/// Changes the ASCII letters only.
std::string ToLower(std::string_view text);
/// An address in its escaped form: each blank, control or other byte outside ASCII, each of `unsafe` and each "%" that
/// begins no escape becomes "%" and two hex digits. The rest stays as it is, escapes included.
std::string EscapedAddress(std::string_view address, std::string_view unsafe = "\"<>\\^`{|}");

/// A malformed sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
/// Whether every sequence is well formed: none cut short, overlong, a surrogate or beyond U+10FFFF.
bool IsUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);
