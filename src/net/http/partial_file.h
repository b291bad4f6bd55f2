#pragma once

#include <optional>
#include <string>

#include "platform/base/open_file.h"

namespace Zarn {

/// The file "<target>.download": the bytes received so far, and after them a tail that lets a later download resume.
/// The tail is the marker, the total size and the bytes written, both as little-endian 64-bit integers.
class PartialFile {
 public:
  static constexpr std::string_view VerifyCode = "vesk";
  static constexpr std::int64_t FileTailLength = 20;

  /// Takes up the partial file of that target if it can be resumed, and deletes it otherwise.
  explicit PartialFile(std::string target);

  /// Both 0 when there was nothing to resume.
  std::int64_t Total() const { return m_total; }
  std::int64_t Written() const { return m_written; }

  /// Deletes what there is, to begin a file of that size.
  void Restart(std::int64_t total = 0);
  /// The file can be resumed after every call, and after a death inside one. More than the total is a failure, which
  /// deletes the file.
  void Append(ByteView data);
  /// Cuts the tail off and moves the file to the target.
  void Finish();

 private:
  bool ReadTail();
  OpenFile& Open();
  void WriteAt(std::int64_t offset, ByteView data, ByteView tail);
  void CutTo(std::int64_t length);

  std::string m_target;
  std::string m_path;
  std::optional<OpenFile> m_file;
  std::int64_t m_total = 0;
  std::int64_t m_written = 0;
};

}  // namespace Zarn
