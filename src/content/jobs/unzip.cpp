#include "content/jobs/unzip.h"

#include <array>

#include "content/jobs/file_tree.h"
#include "platform/base/held_bytes.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"
#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

UnzipEvent::Types& EventTypes() { return Engine::Service<UnzipEvent::Types>(); }

}  // namespace

Unzip::Unzip(std::string srcZipPath, std::string destPath)
    : m_srcZipPath(std::move(srcZipPath)), m_destPath(std::move(destPath)) {}

Ref<Unzip> Unzip::Create(std::string srcZipPath, std::string destPath) {
  // As the copy job reads its paths: "lnk/.." is the folder that holds the link.
  Paths::Whole(srcZipPath);
  destPath = Paths::Itself(destPath);
  Files::CreateFolder(destPath);
  // A service is made on the main thread, before a pool thread asks for it.
  EventTypes();
  return new Unzip(std::move(srcZipPath), std::move(destPath));
}

bool Unzip::Attempt(const std::function<void()>& work) {
  try {
    work();
    return true;
  } catch (const std::exception& failure) {
    m_error = New<Error>(ErrorDomain::Unzip, -1, 0, failure.what());
    return false;
  }
}

bool Unzip::Open() {
  Close();
  const GrowthWatch growth(*this);
  return Attempt([&] { m_zipFile = ZipReader::FromFile(Paths::Itself(m_srcZipPath)); });
}

bool Unzip::OpenWithStream(Bytes stream) {
  Close();
  const GrowthWatch growth(*this);
  return Attempt([&] { m_zipFile = ZipReader::FromMemory(std::move(stream), m_srcZipPath); });
}

void Unzip::Close() {
  m_zipFile.reset();
  EndUnzip();
}

const ZipReader& Unzip::Archive() const {
  if (!m_zipFile) Fail("the archive {} is not open", m_srcZipPath);
  return *m_zipFile;
}

void Unzip::AddIgnoreEntry(std::string_view fileName) {
  Grew(AppendWeighed(m_ignoreFile, ReplaceAll(fileName, "\\", "/")));
}

std::size_t Unzip::HeldBytes() const {
  const std::size_t bytes = HeldBytesOf(m_srcZipPath) + HeldBytesOf(m_destPath) + HeldBytesOf(m_ignoreFile);
  return m_zipFile ? bytes + m_zipFile->HeldBytes() : bytes;
}

void Unzip::AsynUnzip() {
  RunInBackground(ErrorDomain::Unzip, [this, archive = m_zipFile, ignored = m_ignoreFile](std::stop_token stop) {
    if (!archive) Fail("the archive {} is not open", m_srcZipPath);
    ExtractAll(*archive, ignored, stop);
  });
}

void Unzip::ExtractAll(const ZipReader& archive, const std::vector<std::string>& ignored, const std::stop_token& stop) {
  const int total = static_cast<int>(archive.Entries().size());
  for (int count = 0; const ZipEntry& entry : archive.Entries()) {
    CheckNotStopped(stop);
    ++count;
    ReportProgress(CeilToInt(static_cast<double>(count) / total * 100), count, total);
    const auto startsName = [&](const std::string& prefix) { return entry.name.starts_with(prefix); };
    if (std::ranges::none_of(ignored, startsName)) Extract(archive, entry, stop);
  }
}

void Unzip::Extract(const ZipReader& archive, const ZipEntry& entry, const std::stop_token& stop) const {
  const std::string path = PathInside(m_destPath, entry.name);
  if (entry.IsFolder()) return Files::CreateFolder(path);
  ZipStream stream = archive.Open(entry);
  std::array<std::uint8_t, 8192> buffer;
  WriteNewFile(path, stream, buffer, stop);
}

Ref<JobEvent> Unzip::NewEvent(Stage stage) {
  const auto event = New<UnzipEvent>(this);
  event->m_eventType = stage == Stage::Progress ? EventTypes().UnzipProgress : EventTypes().UnzipFinish;
  return event;
}

void Unzip::Operate(const UnzipEvent& event) {
  if (event.m_eventType == EventTypes().UnzipProgress) {
    m_onUnzipProgress(this, event.m_curCount, event.m_totalCount);
  } else if (event.m_eventType == EventTypes().UnzipFinish) {
    m_error = event.m_error;
    if (m_onUnzipFinish) Close();
    m_onUnzipFinish(this, Ref(m_error));
  }
}

void Unzip::BeginUnzip() {
  Archive();
  m_advances = 0;
}

bool Unzip::HasNextEntry() { return ++m_advances <= Archive().Entries().size(); }

bool Unzip::UnzipNextEntry() {
  const auto& entries = Archive().Entries();
  if (m_advances == 0 || m_advances > entries.size()) Fail("there is no current entry; ask HasNextEntry first");
  return Attempt([&] { Extract(Archive(), entries[m_advances - 1]); });
}

bool Unzip::UnzipEntry(std::string_view entryName) {
  const ZipEntry* entry = Archive().Find(entryName);
  if (!entry) Fail("the archive {} holds no {}", m_srcZipPath, entryName);
  return Attempt([&] { Extract(Archive(), *entry); });
}

void Unzip::UnZipSync() {
  BeginUnzip();
  if (HasNextEntry()) UnzipNextEntry();
}

void UnzipEvent::Reset() {
  JobEvent::Reset();
  m_unzip = nullptr;
}

}  // namespace Zarn
