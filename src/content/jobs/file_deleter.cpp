#include "content/jobs/file_deleter.h"

#include <filesystem>

#include "content/jobs/file_tree.h"
#include "platform/base/paths.h"
#include "platform/base/thread_pool.h"
#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

namespace fs = std::filesystem;

bool IsTaken(const std::string& path) { return fs::exists(fs::symlink_status(path)); }

}  // namespace

bool FileDeleter::Open() {
  m_error = CheckSource(m_fileRawPath);
  return !m_error;
}

OptionalText FileDeleter::MoveAside() const {
  const std::string target = Paths::Itself(m_fileRawPath);
  if (!IsTaken(target)) return std::nullopt;
  std::string aside = target + "Temp";
  while (IsTaken(aside)) aside += "Temp";
  fs::rename(target, aside);
  return aside;
}

void FileDeleter::AsynHandleFile() const {
  const OptionalText aside = MoveAside();
  if (aside) Engine::Service<ThreadPool>().Run([path = *aside](std::stop_token stop) { DeleteTree(path, stop); });
}

void FileDeleter::SyncHandleFile() const {
  if (const OptionalText aside = MoveAside()) DeleteTree(*aside, {});
}

}  // namespace Zarn
