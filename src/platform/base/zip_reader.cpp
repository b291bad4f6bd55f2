/*
 * Reads zip archives through libzip, from a file, a mapping or a buffer. One shared `Archive`
 * holds the directory and a pool of library handles; each stream borrows a handle, opens its entry
 * in it and gives it back when destroyed. Readers and streams share ownership of the `Archive`, so
 * entries and content outlive whichever of them goes first.
 */
#include "platform/base/zip_reader.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <zip.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>
#include <utility>

#include "platform/base/failure.h"
#include "platform/base/open_file.h"

/// A handle of the library serves one thread, so each stream borrows one of its own.
class ZipReader::Archive {
 public:
  /// Without an `owner` of `content`, the archive is read from the file `archiveName`. `copied` content is memory of
  /// its own, not a mapped file.
  Archive(std::string archiveName, std::shared_ptr<const void> owner, ByteView content, bool copied = false)
      : name(std::move(archiveName)), m_owner(std::move(owner)), m_content(content), m_copied(copied) {
    // Opening a handle here makes a bad archive fail at construction. It can be used after it is
    // given back, since no other thread knows this object yet, and the idle list closes it if the
    // loop fails.
    zip* handle = Borrow();
    GiveBack(handle);
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(handle, 0));
    for (std::uint64_t index = 0; index < count; ++index) {
      zip_stat_t status;
      if (zip_stat_index(handle, index, 0, &status) != 0 || !status.name) FailToOpen(zip_strerror(handle));
      // An entry's place in `entries` equals its index, which `Open` relies on.
      entries.push_back({status.name, status.size, index});
      m_nameBytes += entries.back().name.size();
    }
    // The index points into `entries` and views its names, so it is built once the vector has
    // stopped growing. `emplace` keeps the first of several equal names.
    for (const ZipEntry& entry : entries) byName.emplace(entry.name, &entry);
  }

  // Opens another handle only when none is idle, so their number follows the most streams that
  // were ever open at once.
  zip* Borrow() {
    const std::scoped_lock lock(m_lock);
    if (m_idle.empty()) return OpenHandle();
    zip* handle = m_idle.back().release();
    m_idle.pop_back();
    return handle;
  }

  void GiveBack(zip* handle) {
    const std::scoped_lock lock(m_lock);
    m_idle.emplace_back(handle, zip_discard);
  }

  std::size_t HeldBytes() {
    // What the library takes for an entry of its directory, beyond the name.
    constexpr std::size_t kLibraryBytesPerEntry = 256;
    // A node of the index by name, and its place in the buckets.
    constexpr std::size_t kIndexBytesPerEntry = 3 * sizeof(void*) + sizeof(std::pair<std::string_view, void*>);
    std::size_t handles = 0;
    {
      const std::scoped_lock lock(m_lock);
      handles = std::max<std::size_t>(m_idle.size(), 1);
    }
    // Each handle has its own copy of the directory: 2 handles, 100 entries and 2000 bytes of
    // names make 2 * (100 * 256 + 2000) = 55200 bytes.
    const std::size_t library = handles * (entries.size() * kLibraryBytesPerEntry + m_nameBytes);
    const std::size_t directory = entries.capacity() * sizeof(ZipEntry) + entries.size() * kIndexBytesPerEntry +
                                  m_nameBytes + byName.bucket_count() * sizeof(void*);
    return (m_copied ? m_content.size() : 0) + directory + library;
  }

  const std::string name;
  std::vector<ZipEntry> entries;
  std::unordered_map<std::string_view, const ZipEntry*> byName;

 private:
  zip* OpenHandle() const {
    // The library would take no bytes at all for an archive without entries.
    if (m_owner && m_content.empty()) FailToOpen("it is empty");
    zip_error_t error;
    zip_error_init(&error);
    // The library does not copy the buffer, nor free it; `m_owner` keeps it alive. A handle that
    // opens takes over the source, while after a failure the source is still ours to free.
    zip_source_t* source = m_owner ? zip_source_buffer_create(m_content.data(), m_content.size(), 0, &error)
                                   : zip_source_file_create(name.c_str(), 0, -1, &error);
    if (zip* handle = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr) return handle;
    zip_source_free(source);
    const std::string reason = zip_error_strerror(&error);
    zip_error_fini(&error);
    FailToOpen(reason);
  }

  [[noreturn]] void FailToOpen(std::string_view reason) const { Fail("cannot open the archive {}: {}", name, reason); }

  // Declared before `m_idle` and so destroyed after it: the handles are closed while their content
  // still exists.
  std::shared_ptr<const void> m_owner;
  ByteView m_content;
  bool m_copied;
  std::size_t m_nameBytes = 0;
  std::mutex m_lock;
  std::vector<std::unique_ptr<zip, void (*)(zip*)>> m_idle;
};

ZipReader ZipReader::FromFile(const std::string& path) {
  // An empty file takes the way through memory, where `OpenHandle` reports it. `O_NONBLOCK` keeps
  // the opening of a named pipe from waiting for a writer.
  if (OpenFile(path, O_RDONLY | O_NONBLOCK).Size() == 0) return FromMemory({}, path);
  return ZipReader(std::make_shared<Archive>(path, nullptr, ByteView()));
}

ZipReader ZipReader::FromMappedFile(const std::string& path) {
  const OpenFile file(path, O_RDONLY);
  const std::size_t size = file.Size();
  if (size == 0) return FromMemory({}, path);
  void* address = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file.Descriptor(), 0);
  if (address == MAP_FAILED) file.FailTo("read");
  // The mapping outlasts the descriptor, and is undone when the archive lets go of its owner.
  const std::shared_ptr<void> mapping(address, [size](void* mapped) { munmap(mapped, size); });
  return ZipReader(std::make_shared<Archive>(path, mapping, ByteView(static_cast<std::uint8_t*>(address), size)));
}

ZipReader ZipReader::FromMemory(Bytes content, std::string name) {
  const auto kept = std::make_shared<const Bytes>(std::move(content));
  return ZipReader(std::make_shared<Archive>(std::move(name), kept, *kept, true));
}

std::size_t ZipReader::HeldBytes() const { return m_archive->HeldBytes(); }

const std::string& ZipReader::Name() const { return m_archive->name; }
const std::vector<ZipEntry>& ZipReader::Entries() const { return m_archive->entries; }

const ZipEntry* ZipReader::Find(std::string_view name) const {
  const auto found = m_archive->byName.find(name);
  return found == m_archive->byName.end() ? nullptr : found->second;
}

Bytes ZipReader::Read(const ZipEntry& entry) const {
  ZipStream stream = Open(entry);
  if (entry.size > kMaxWholeRead) stream.FailWith("it is too large");
  // The claimed size is believed only step by step. Asking for one byte more reaches the end, and so the checksum.
  constexpr std::uint64_t kFirstStep = 8 << 20;
  Bytes content;
  // A full buffer means that there may be more. With an entry of 20 MiB, the buffer grows to 8 MiB
  // and then to 20 MiB + 1 byte; the last read falls one short, which ends the loop, and the spare
  // byte is cut off. An empty entry asks for 1 byte and gets none.
  while (content.size() == stream.Position()) {
    content.resize(std::min(entry.size + 1, std::max(kFirstStep, 4 * stream.Position())));
    stream.Read(std::span(content).subspan(stream.Position()));
  }
  content.resize(stream.Position());
  return content;
}

Bytes ZipReader::Read(std::string_view name) const {
  const ZipEntry* entry = Find(name);
  if (!entry) Fail("the archive {} holds no {}", Name(), name);
  return Read(*entry);
}

ZipStream ZipReader::Open(const ZipEntry& entry) const {
  // The stream keeps a reference to the entry, so it gets the archive's own and not the caller's,
  // which may be a short-lived copy.
  ZipStream stream(m_archive, m_archive->entries.at(entry.index));
  stream.Rewind();
  return stream;
}

// The handle comes from the member `m_archive`, which is initialised first; the parameter has been
// moved from by then.
ZipStream::ZipStream(std::shared_ptr<ZipReader::Archive> archive, const ZipEntry& entry)
    : m_archive(std::move(archive)), m_entry(entry), m_handle(m_archive->Borrow()) {}

// With both pointers null, the destructor of `other` does nothing, and the handle is given back
// once.
ZipStream::ZipStream(ZipStream&& other) noexcept
    : m_archive(std::move(other.m_archive)),
      m_entry(other.m_entry),
      m_handle(std::exchange(other.m_handle, nullptr)),
      m_file(std::exchange(other.m_file, nullptr)),
      m_position(other.m_position) {}

ZipStream::~ZipStream() {
  // The file belongs to the handle, so it is closed before another thread can borrow that handle.
  if (m_file) zip_fclose(m_file);
  if (m_handle) m_archive->GiveBack(m_handle);
}

void ZipStream::Rewind() {
  // The new file is opened before the old one is closed, so a failure leaves the stream where it
  // was.
  zip_file* file = zip_fopen_index(m_handle, m_entry.index, 0);
  if (!file) FailWith(zip_strerror(m_handle));
  if (m_file) zip_fclose(m_file);
  m_file = file;
  m_position = 0;
}

std::size_t ZipStream::Read(std::span<std::uint8_t> buffer) {
  std::size_t filled = 0;
  while (filled < buffer.size()) {
    const zip_int64_t count = zip_fread(m_file, buffer.data() + filled, buffer.size() - filled);
    if (count < 0) FailWith(zip_file_strerror(m_file));
    filled += static_cast<std::size_t>(count);
    m_position += static_cast<std::uint64_t>(count);
    // For an entry that claims 100 bytes, an end after 90 fails, and so does a byte beyond the
    // 100th. A buffer that fills up exactly at byte 100 has not met the end yet; only a further
    // read does.
    if (count == 0 ? m_position != Size() : m_position > Size()) FailWith("it is not of the size that it claims");
    if (count == 0) break;
  }
  return filled;
}

void ZipStream::Seek(std::uint64_t position) {
  position = std::min(position, Size());
  zip_stat_t status;
  // A stored entry can be entered at any byte. A compressed one is unpacked up to the position,
  // from the start when going back: from 50000 to 20000 it rewinds, then skips 8192, 8192 and 3616
  // bytes.
  if (zip_stat_index(m_handle, m_entry.index, 0, &status) == 0 && status.comp_method == ZIP_CM_STORE) {
    if (zip_fseek(m_file, static_cast<zip_int64_t>(position), SEEK_SET) != 0) FailWith(zip_file_strerror(m_file));
    m_position = position;
    return;
  }
  if (position < m_position) Rewind();
  std::uint8_t skipped[8192];
  while (m_position < position) Read({skipped, std::min<std::uint64_t>(sizeof skipped, position - m_position)});
}

void ZipStream::CopyTo(const std::string& path, std::size_t chunkSize) {
  OpenFile file(path, O_WRONLY | O_CREAT | O_TRUNC);
  // `chunkSize` must be above zero, because the loop takes a read of no bytes for the end.
  Bytes chunk(chunkSize);
  while (const std::size_t count = Read(chunk)) file.Write({chunk.data(), count});
}

void ZipStream::FailWith(std::string_view reason) const {
  Fail("cannot read {} of the archive {}: {}", m_entry.name, m_archive->name, reason);
}
