#pragma once

#include <cstdint>
#include <string>
#include <string_view>

/// What to send for one request: the head, then so many bytes of a file from an offset.
struct FileReply {
  std::string head;
  std::string path;
  std::int64_t offset = 0;
  std::int64_t length = 0;
  bool closes = false;
};

/// The reply to a GET or HEAD request, given by its head, for a file below `root`. It honours a single byte range.
/// A folder stands for its "index.html", and nothing outside the root is ever served.
FileReply ReplyTo(std::string_view request, const std::string& root);
