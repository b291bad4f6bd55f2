/*
 * Turns the head of one HTTP request into a FileReply without sending anything. ReplyTo splits the
 * request line, resolves the target to a file and then works out which bytes of it to send. The
 * order matters: the size can be read only once a file is found, and a range can be judged only
 * against the size. A refusal has an empty path and a length of 0, so its head is the whole reply.
 */
#include "file_reply.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>
#include <filesystem>

#include "platform/base/files.h"
#include "platform/base/numbers.h"
#include "platform/base/text.h"

namespace {

namespace fs = std::filesystem;

constexpr std::pair<std::string_view, std::string_view> kContentTypes[] = {{".html", "text/html; charset=utf-8"},
                                                                           {".txt", "text/plain; charset=utf-8"},
                                                                           {".lua", "text/plain; charset=utf-8"},
                                                                           {".css", "text/css"},
                                                                           {".js", "text/javascript"},
                                                                           {".json", "application/json"},
                                                                           {".zip", "application/zip"},
                                                                           {".png", "image/png"},
                                                                           {".jpg", "image/jpeg"},
                                                                           {".gif", "image/gif"},
                                                                           {".svg", "image/svg+xml"},
                                                                           {".mp4", "video/mp4"}};

// The comparison is by exact case, so "photo.PNG" gets the fallback type.
std::string_view ContentType(std::string_view path) {
  for (const auto& [extension, type] : kContentTypes) {
    if (path.ends_with(extension)) return type;
  }
  return "application/octet-stream";
}

// Turns "a%20b" into "a b". from_chars reads up to two hex digits and `at` moves on by as many as
// it read. Without a digit it leaves `byte` alone, so "%zz" stays as it is, and so does a "%4"
// that ends the text. A plus sign is not turned into a space.
std::string Unescape(std::string_view text) {
  std::string plain;
  for (std::size_t at = 0; at < text.size(); ++at) {
    auto byte = static_cast<std::uint8_t>(text[at]);
    const char* digits = text.data() + at + 1;
    if (byte == '%' && at + 2 < text.size()) at += std::from_chars(digits, digits + 2, byte, 16).ptr - digits;
    plain += static_cast<char>(byte);
  }
  return plain;
}

/// Empty when the target names no file below the root.
std::string FindFile(std::string_view target, const std::string& root) {
  std::error_code error;
  // Joining with "" adds a final slash. Without it, a root of "/srv/www" would also match files of
  // "/srv/www2" in the prefix test below.
  const std::string folder = fs::canonical(root, error) / "";
  // The query is cut off before unescaping, so that an escaped question mark stays part of the
  // name: "/a%3Fb?x=1" looks for "a?b".
  std::string path = folder + Unescape(target.substr(0, target.find('?')));
  if (Files::IsFolder(path)) path += "/index.html";
  // This resolves ".." and symbolic links, so it must follow the unescaping and the added index
  // name: the prefix test has to see where the file really lies. A missing file gives an empty
  // path.
  path = fs::canonical(path, error);
  return path.starts_with(folder) && Files::IsFile(path) ? path : "";
}

/// In lower case; empty when the request has no such header.
std::string Header(std::string_view request, std::string_view name) {
  // The first match wins. Only the request's side is lowered, so `name` must be given in lower
  // case.
  for (const std::string_view line : Split(request, '\n')) {
    const std::size_t colon = line.find(':');
    if (colon != line.npos && ToLower(line.substr(0, colon)) == name) return ToLower(Trim(line.substr(colon + 1)));
  }
  return "";
}

// Both ends are inclusive, so a range of one byte has `first` equal to `last`.
struct Range {
  std::int64_t first;
  std::int64_t last;
};

/// "bytes=a-b", "bytes=a-" or "bytes=-n"; any other form counts as none. `first` is past `last` when nothing is in it.
std::optional<Range> ParseRange(std::string_view header, std::int64_t size) {
  constexpr std::string_view kUnit = "bytes=";
  if (!header.starts_with(kUnit)) return std::nullopt;
  const auto ends = Split(header.substr(kUnit.size()), '-');
  // A list of ranges such as "0-1,5-6" splits into three parts and counts as none, which makes
  // ReplyTo send the whole file.
  if (ends.size() != 2) return std::nullopt;
  const auto first = ParseInt64(ends[0]);
  const auto last = ParseInt64(ends[1]);
  // The last n bytes: of 100 bytes, "-30" gives 70 to 99 and "-500" is cut to 0 to 99. "-0" gives
  // 100 to 99, which is empty.
  if (ends[0].empty() && last) return Range{size - std::min(*last, size), size - 1};
  // An open or too distant end is cut to the last byte: of 100 bytes, "90-" and "90-200" both give
  // 90 to 99. "100-" gives 100 to 99, which ReplyTo refuses with 416.
  if (first && (last || ends[1].empty())) return Range{*first, std::min(last.value_or(size), size - 1)};
  return std::nullopt;
}

// Each line in `headers` must bring its own line ending; the last one in the format is the blank
// line that ends the head.
std::string Head(std::string_view status, std::int64_t length, std::string_view headers = "") {
  return fmt::format("HTTP/1.1 {}\r\nContent-Length: {}\r\n{}\r\n", status, length, headers);
}

// Closing keeps any body that came with a refused request from being read as the next request.
FileReply Refusal(std::string_view status, std::string headers = "") {
  return {.head = Head(status, 0, headers + "Connection: close\r\n"), .closes = true};
}

}  // namespace

FileReply ReplyTo(std::string_view request, const std::string& root) {
  const auto words = Split(Trim(request.substr(0, request.find('\n'))), ' ');
  if (words.size() != 3) return Refusal("400 Bad Request");
  if (words[0] != "GET" && words[0] != "HEAD") return Refusal("405 Method Not Allowed", "Allow: GET, HEAD\r\n");
  FileReply reply{.path = FindFile(words[1], root)};
  if (reply.path.empty()) return Refusal("404 Not Found");

  const auto size = static_cast<std::int64_t>(fs::file_size(reply.path));
  std::string headers = fmt::format("Content-Type: {}\r\nAccept-Ranges: bytes\r\n", ContentType(reply.path));
  const std::optional<Range> range = ParseRange(Header(request, "range"), size);
  if (range && range->first > range->last) {
    return Refusal("416 Range Not Satisfiable", fmt::format("Content-Range: bytes */{}\r\n", size));
  }
  if (range) headers += fmt::format("Content-Range: bytes {}-{}/{}\r\n", range->first, range->last, size);
  const std::int64_t length = range ? range->last - range->first + 1 : size;
  reply.head = Head(range ? "206 Partial Content" : "200 OK", length, headers);
  reply.offset = range ? range->first : 0;
  // A HEAD reply still announces the full length in its head, but has no bytes for the session to
  // send.
  reply.length = words[0] == "GET" ? length : 0;
  reply.closes = words[2] != "HTTP/1.1" || Header(request, "connection") == "close";
  return reply;
}
