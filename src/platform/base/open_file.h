#pragma once

#include <string>

#include "platform/base/bytes.h"

/// An open file, for reading or writing piece by piece. Every failure names the file and the system's reason.
class OpenFile {
 public:
  /// `flags` are those of open(2).
  OpenFile(std::string path, int flags);
  OpenFile(OpenFile&& other) noexcept;
  ~OpenFile();

  int Descriptor() const { return m_descriptor; }
  std::size_t Size() const;

  /// Fills `buffer` unless the file ends first, and tells how many bytes came.
  std::size_t Read(std::span<std::uint8_t> buffer);
  void Write(ByteView content);
  /// Waits until what was written is on the disk.
  void Flush();

  /// Fails with "cannot `verb` <path>" and the reason in errno.
  [[noreturn]] void FailTo(std::string_view verb) const;

 private:
  std::string m_path;
  int m_descriptor;
};
