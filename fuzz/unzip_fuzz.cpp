#include <cstdlib>

#include "content/jobs/unzip.h"
#include "scratch_folder.h"

// The input is an archive. Whatever it holds, nothing may appear beside the target folder.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ScratchFolder folder;
  const auto job = Zarn::Unzip::Create("input", folder.path / "target");
  if (!job->OpenWithStream({data, data + size})) return 0;
  while (job->HasNextEntry()) job->UnzipNextEntry();
  if (std::distance(std::filesystem::directory_iterator(folder.path), {}) != 1) std::abort();
  return 0;
}
