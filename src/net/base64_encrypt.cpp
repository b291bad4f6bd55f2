#include "net/base64_encrypt.h"

#include <iconv.h>

#include <array>
#include <memory>

#include "platform/base/base64.h"
#include "platform/base/failure.h"
#include "platform/base/text.h"

namespace {

constexpr const char* kUtf8 = "utf-8";

/// The names that iconv lacks, or reads as asking for a byte-order mark or for a smaller character set.
constexpr std::pair<std::string_view, std::string_view> kAliases[] = {
    {"unicode", "utf-16le"}, {"utf-16", "utf-16le"}, {"unicodefffe", "utf-16be"},
    {"utf-32", "utf-32le"},  {"gb2312", "gbk"},      {"utf8", kUtf8}};

std::string SystemName(std::string_view encoding) {
  const std::string name = ToLower(encoding);
  for (const auto& [alias, meaning] : kAliases) {
    if (name == alias) return std::string(meaning);
  }
  return name;
}

/// Absent when an encoding is unknown. `substitute`, in UTF-8, stands for whatever cannot be converted; without one,
/// input that is not valid in its encoding is absent too.
OptionalText Convert(std::string_view input, const std::string& from, const std::string& to,
                     std::optional<std::string_view> substitute) {
  if (from == kUtf8 && to == kUtf8) return substitute || IsUtf8(input) ? OptionalText(input) : std::nullopt;
  // To iconv an empty name is the locale's encoding, and what follows a "/" is an option.
  if (from.empty() || to.empty() || Contains(from + to, "/")) return std::nullopt;
  const iconv_t converter = iconv_open(to.c_str(), from.c_str());
  if (converter == reinterpret_cast<iconv_t>(-1)) return std::nullopt;
  const std::unique_ptr<void, int (*)(iconv_t)> closer(converter, iconv_close);

  std::string output;
  const auto pour = [&](char** next, std::size_t* left) {
    std::array<char, 4096> chunk;
    char* end = chunk.data();
    std::size_t room = chunk.size();
    const bool stuck = iconv(converter, next, left, &end, &room) == std::size_t(-1) && errno != E2BIG;
    output.append(chunk.data(), end);
    return !stuck;
  };
  char* next = const_cast<char*>(input.data());
  for (std::size_t left = input.size(); left > 0;) {
    if (pour(&next, &left) || left == 0) continue;
    if (!substitute) return std::nullopt;
    output += Convert(*substitute, kUtf8, to, "").value_or("");
    do {
      ++next, --left;
    } while (from == kUtf8 && left > 0 && (*next & 0xC0) == 0x80);
  }
  pour(nullptr, nullptr);
  return output;
}

}  // namespace

std::string Base64Encrypt::EncodeBase64(std::string_view encoding, std::string_view text) {
  const OptionalText bytes = Convert(text, kUtf8, SystemName(encoding), "?");
  if (!bytes) Fail("\"{}\" is not the name of a character encoding", encoding);
  return Base64::Encode(AsBytes(*bytes));
}

std::string Base64Encrypt::DecodeBase64(std::string_view encoding, std::string_view base64) {
  const Bytes bytes = Base64::Decode(base64);
  return Convert(AsText(bytes), SystemName(encoding), kUtf8, std::nullopt).value_or(std::string(base64));
}
