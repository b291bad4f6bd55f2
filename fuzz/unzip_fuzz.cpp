#include <algorithm>
#include <cstdlib>

#include "content/jobs/unzip.h"
#include "scratch_folder.h"

namespace {

namespace fs = std::filesystem;

/// The target lies a few levels down, so that an entry that climbs out of it, or names a place by its absolute path
/// under the scratch folders' root, lands where it is seen.
const fs::path kTarget = "a/b/c/target";

bool IsAllowed(const fs::path& relative) {
  const auto [mine, targets] = std::mismatch(relative.begin(), relative.end(), kTarget.begin(), kTarget.end());
  return mine == relative.end() || targets == kTarget.end();
}

bool IsScratchFolder(const fs::directory_entry& entry) {
  const std::string name = entry.path().filename();
  return entry.is_directory() && !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

// The input is an archive. Whatever it holds, nothing may appear outside the target folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ScratchFolder folder;
  const auto job = Zarn::Unzip::Create("input", folder.path / kTarget);
  if (job->OpenWithStream({data, data + size})) {
    while (job->HasNextEntry()) job->UnzipNextEntry();
  }
  for (const auto& entry : fs::recursive_directory_iterator(folder.path)) {
    if (!IsAllowed(entry.path().lexically_relative(folder.path))) std::abort();
  }
  // Other fuzzing processes keep their folders beside this one.
  for (const auto& entry : fs::directory_iterator(ScratchFolder::Root())) {
    if (!IsScratchFolder(entry)) std::abort();
  }
  return 0;
}
