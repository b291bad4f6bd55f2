#include "content/jobs/file_coper.h"

#include <filesystem>

#include "content/jobs/file_tree.h"
#include "platform/base/held_bytes.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kBufferSize = 128 << 10;

bool LiesInside(const fs::path& path, const fs::path& folder) {
  return std::mismatch(folder.begin(), folder.end(), path.begin(), path.end()).first == folder.end();
}

void CreateFolderOf(std::string_view path) {
  if (const std::string folder(Files::Folder(path)); !folder.empty()) Files::CreateFolder(folder);
}

void CopyFile(const std::string& from, const std::string& to, Bytes& buffer, const std::stop_token& stop) {
  if (std::error_code absent; fs::canonical(from) == fs::canonical(to, absent))
    Fail("cannot copy {} onto itself", from);
  OpenFile source(from, O_RDONLY);
  WriteNewFile(to, source, buffer, stop);
}

}  // namespace

FileCoper::FileCoper(std::string rawPath, std::string destPath)
    : m_fileRawPath(std::move(rawPath)), m_destPath(Paths::Itself(destPath)) {}

Ref<FileCoper> FileCoper::Create(std::string_view rawPath, std::string destPath) {
  return new FileCoper(Paths::Itself(ReplaceAll(rawPath, "\\", "/")), std::move(destPath));
}

bool FileCoper::Open() {
  m_error = CheckSource(m_fileRawPath);
  return !m_error;
}

void FileCoper::AddIgnoreEntry(std::string_view fileName) {
  Grew(AppendWeighed(m_ignoreFile, ReplaceAll(fileName, "\\", "/")));
}

std::size_t FileCoper::HeldBytes() const {
  return HeldBytesOf(m_fileRawPath) + HeldBytesOf(m_destPath) + HeldBytesOf(m_ignoreFile);
}

void FileCoper::AsynHandleFile() {
  RunInBackground(0, [this, run = Run{m_ignoreFile, CleanDest, true}](std::stop_token stop) { Copy(run, stop); });
}

void FileCoper::SyncHandleFile() { Copy({m_ignoreFile, CleanDest, false}, {}); }

void FileCoper::Copy(const Run& run, const std::stop_token& stop) {
  if (const Ref<Error> missing = CheckSource(m_fileRawPath)) Fail("{}", *missing->m_description);
  if (run.cleanDest && Files::IsFolder(m_destPath)) CleanTarget(stop);

  Bytes buffer(kBufferSize);
  if (Files::IsFile(m_fileRawPath)) {
    CreateFolderOf(m_destPath);
    return CopyFile(m_fileRawPath, m_destPath, buffer, stop);
  }

  Files::CreateFolder(m_destPath);
  const std::vector<std::string> names = FilesBelow(m_fileRawPath);
  const int total = static_cast<int>(names.size());
  for (int index = 0; index < total; ++index) {
    CheckNotStopped(stop);
    const std::string& name = names[index];
    const std::string source = Files::Join(m_fileRawPath, name);
    const std::string target = PathInside(m_destPath, name);
    CreateFolderOf(target);
    const auto endsName = [&](const std::string& suffix) { return name.ends_with(suffix); };
    if (std::ranges::none_of(run.ignored, endsName) && Files::IsFile(source)) CopyFile(source, target, buffer, stop);
    const float share = static_cast<float>(index) / static_cast<float>(total);
    if (run.withEvents) ReportProgress(FloorToInt(share * 100), index, total);
  }
}

void FileCoper::CleanTarget(const std::stop_token& stop) const {
  if (LiesInside(fs::canonical(m_fileRawPath), fs::canonical(m_destPath))) {
    Fail("cannot clean {}: the source {} lies inside it", m_destPath, m_fileRawPath);
  }
  DeleteTree(m_destPath, stop);
}

Ref<JobEvent> FileCoper::NewEvent(Stage stage) {
  const auto event = New<FileCoperEvent>(this);
  event->m_eventType = stage == Stage::Progress ? FileCoperEvent::FileHandleProgress : FileCoperEvent::FileHandleFinish;
  return event;
}

void FileCoper::Operate(const FileCoperEvent& event) {
  if (event.m_eventType == FileCoperEvent::FileHandleProgress) {
    OnHandleFileProgressCallback(this, event.m_curCount, event.m_totalCount);
  } else {
    OnHandleFileFinishCallback(this, event.m_error);
  }
}

}  // namespace Zarn
