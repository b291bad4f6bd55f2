#include "content/update/manifest.h"

#include "content/file_utils.h"
#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/numbers.h"
#include "platform/base/paths.h"

namespace Zarn {
namespace {

/// What follows the "=" of a text that has exactly one.
std::optional<std::string_view> HeaderValue(std::string_view text) {
  if (std::ranges::count(text, '=') != 1) return std::nullopt;
  return text.substr(text.find('=') + 1);
}

int RequireInt(std::string_view text) {
  const std::optional<int> number = ParseInt(text);
  if (!number) Fail("\"{}\" is not a 32-bit decimal integer", Trim(text).substr(0, 40));
  return *number;
}

}  // namespace

void Manifest::Parse(const std::string& manifestPath) {
  m_path = manifestPath;
  const std::optional<Bytes> content = FileUtils::Instance().GetDataFromFile(manifestPath);
  if (!content) return;
  Concerning(manifestPath, [&] { ParseText(AsText(*content)); });
  if (m_skipped > 0) {
    Log::Warning("{}: skipped {} line(s) whose path leads out of the folder, the first {}", manifestPath, m_skipped,
                 m_firstSkipped);
  }
}

void Manifest::ParseText(std::string_view text) {
  const GrowthWatch growth(*this);
  m_parsed = false;
  m_skipped = 0;
  // The headers are the first three lines that are not empty.
  auto lines = Split(SkipByteOrderMark(text), '\n');
  std::erase_if(lines, [](std::string_view line) { return line.empty(); });
  for (std::size_t number = 0; number < lines.size(); ++number) {
    const auto header = number < 3 ? HeaderValue(lines[number]) : std::nullopt;
    if (!header) {
      AddFile(lines[number]);
    } else if (number == 0) {
      Version = RequireInt(*header);
    } else {
      (number == 1 ? DevVersion : ForceVersion) = *header;
    }
  }
  m_parsed = true;
}

void Manifest::AddFile(std::string_view line) {
  const auto fields = Split(line, '|');
  if (fields.size() < 3) return;
  // The scripts would write such a file outside the data folder.
  if (!Paths::StaysBelow(fields[0])) {
    if (m_skipped++ == 0) m_firstSkipped = Paths::Shown(fields[0]);
    return;
  }
  const auto info = New<Info>();
  info->Path = fields[0];
  info->Hash = fields[1];
  info->Size = RequireInt(fields[2]);
  List->Set(info->Hash, info);
  PathList->Set(info->Path, info->Path);
  m_lines.push_back(info);
}

void Manifest::Clean() {
  List->Clear();
  m_lines.clear();
  Version = 0;
}

std::size_t Manifest::Info::HeldBytes() const { return HeldBytesOf(Path) + HeldBytesOf(Hash); }

std::size_t Manifest::HeldBytes() const {
  std::size_t bytes = List->HeldBytes() + PathList->HeldBytes() + HeldBytesOf(DevVersion) + HeldBytesOf(ForceVersion);
  for (const auto& [hash, info] : List->Entries()) bytes += sizeof(Info) + info->HeldBytes();
  return bytes;
}

void Manifest::DeleteFile() const {
  if (Files::IsFile(m_path)) Files::DeleteFile(m_path);
}

void DiffResult::AddInfo(Manifest::Info& info) {
  m_diffInfos.emplace_back(&info);
  m_totalBytes += info.Size;
}

Ref<Manifest::Info> DiffResult::Get(int index) const {
  return index < Count() ? m_diffInfos[CheckIndex(index, m_diffInfos.size())] : nullptr;
}

int ParseVersionText(std::string_view text) {
  const auto value = HeaderValue(text);
  return value ? RequireInt(*value) : 0;
}

}  // namespace Zarn
