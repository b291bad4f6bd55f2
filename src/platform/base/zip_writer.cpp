/*
 * Entries are gathered in memory, and `Finish` has libzip write them into a buffer of its own,
 * whose bytes are then copied out. The entries stay, so `Finish` can be called again, also after
 * further calls of `Add`.
 */
#include "platform/base/zip_writer.h"

#include <zip.h>

#include <ctime>
#include <memory>

#include "platform/base/failure.h"

namespace {

/// An archive stores local times, so this gives the same bytes in every time zone.
std::time_t FixedTime() {
  // Years count from 1900 and months from 0, so this is noon on 1 January 2000, local time.
  std::tm noon{.tm_hour = 12, .tm_mday = 1, .tm_year = 100, .tm_isdst = -1};
  return std::mktime(&noon);
}

/// The library takes an archive without entries for one to be deleted.
Bytes EmptyArchive() {
  Bytes endRecord = {'P', 'K', 5, 6};
  endRecord.resize(22);
  return endRecord;
}

Bytes ContentOf(zip_source_t* source) {
  zip_stat_t status;
  if (zip_source_stat(source, &status) != 0 || zip_source_open(source) != 0) Fail("cannot write an archive");
  Bytes content(status.size);
  zip_source_read(source, content.data(), content.size());
  zip_source_close(source);
  return content;
}

}  // namespace

void ZipWriter::Add(std::string name, Bytes content, int level) {
  if (level < kStored || level > 9) Fail("{} is no compression level; expected 0 to 9", level);
  m_entries.push_back({std::move(name), std::move(content), level});
}

Bytes ZipWriter::Finish() const {
  if (m_entries.empty()) return EmptyArchive();
  const std::unique_ptr<zip_source_t, void (*)(zip_source_t*)> output(zip_source_buffer_create(nullptr, 0, 0, nullptr),
                                                                      zip_source_free);
  std::unique_ptr<zip, void (*)(zip*)> archive(zip_open_from_source(output.get(), ZIP_TRUNCATE, nullptr), zip_discard);
  if (!archive) Fail("cannot write an archive");
  // The archive now owns the first reference to the source and gives it up when closed. This
  // second one, which `output` frees, keeps the written bytes readable afterwards.
  zip_source_keep(output.get());

  const std::time_t time = FixedTime();
  for (const auto& [name, content, level] : m_entries) {
    // The source only points at the content, which is read during `zip_close`; `m_entries` must
    // stay untouched until then.
    zip_source_t* source = zip_source_buffer(archive.get(), content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive.get(), name.c_str(), source, ZIP_FL_ENC_GUESS);
    // A name that is already there ends up here too, as no flag allows overwriting. The library
    // has not taken the source in that case.
    if (index < 0) {
      zip_source_free(source);
      Fail("cannot add {} to an archive: {}", name, zip_strerror(archive.get()));
    }
    zip_set_file_compression(archive.get(), index, level == kStored ? ZIP_CM_STORE : ZIP_CM_DEFLATE, level);
    zip_file_set_mtime(archive.get(), index, time, 0);
  }
  if (zip_close(archive.get()) != 0) Fail("cannot write an archive: {}", zip_strerror(archive.get()));
  // A successful close has freed the handle. After a failed one it still exists, and `zip_discard`
  // disposes of it.
  archive.release();
  return ContentOf(output.get());
}
