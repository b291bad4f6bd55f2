#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/bytes.h"

struct zip;
struct zip_file;

struct ZipEntry {
  bool IsFolder() const { return name.ends_with('/'); }

  /// As stored: it may be rooted or contain "..".
  std::string name;
  /// What the archive claims. A read fails when the content turns out to be of another size.
  std::uint64_t size = 0;
  std::uint64_t index = 0;
};

class ZipStream;

/// An open zip archive. Copies share it, any number of threads may read it at once, and every failure names it.
class ZipReader {
 public:
  /// No entry is read into memory as a whole beyond this size.
  static constexpr std::uint64_t kMaxWholeRead = 512 << 20;

  static ZipReader FromFile(const std::string& path);
  /// Several times faster, but only for a file that nothing rewrites while it is open, such as the package.
  static ZipReader FromMappedFile(const std::string& path);
  /// `name` stands for the archive in messages.
  static ZipReader FromMemory(Bytes content, std::string name);

  const std::string& Name() const;
  /// In the archive's order.
  const std::vector<ZipEntry>& Entries() const;
  /// The first entry of that name; null when there is none.
  const ZipEntry* Find(std::string_view name) const;

  Bytes Read(const ZipEntry& entry) const;
  /// A failure when there is no such entry.
  Bytes Read(std::string_view name) const;
  ZipStream Open(const ZipEntry& entry) const;

  /// About what the archive keeps in memory: its content when it was given that, its directory, and the library's
  /// copy of the directory in each handle open for a thread.
  std::size_t HeldBytes() const;

 private:
  friend class ZipStream;
  class Archive;

  explicit ZipReader(std::shared_ptr<Archive> archive) : m_archive(std::move(archive)) {}

  std::shared_ptr<Archive> m_archive;
};

/// The content of one entry, piece by piece, for one thread at a time. It keeps its archive open.
class ZipStream {
 public:
  ZipStream(ZipStream&& other) noexcept;
  ~ZipStream();

  std::uint64_t Size() const { return m_entry.size; }
  std::uint64_t Position() const { return m_position; }

  /// Fills `buffer` unless the entry ends first, and tells how many bytes came. Corrupt content is a failure.
  std::size_t Read(std::span<std::uint8_t> buffer);
  /// A position beyond the end stands for the end. Cheap only in an entry that is not compressed.
  void Seek(std::uint64_t position);
  /// Writes what is left to a new file, `chunkSize` bytes at a time.
  void CopyTo(const std::string& path, std::size_t chunkSize);

 private:
  friend class ZipReader;

  ZipStream(std::shared_ptr<ZipReader::Archive> archive, const ZipEntry& entry);
  void Rewind();
  [[noreturn]] void FailWith(std::string_view reason) const;

  std::shared_ptr<ZipReader::Archive> m_archive;
  const ZipEntry& m_entry;
  zip* m_handle;
  zip_file* m_file = nullptr;
  std::uint64_t m_position = 0;
};
