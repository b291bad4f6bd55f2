#include <cstdlib>

#include "net/http/partial_file.h"
#include "platform/base/files.h"
#include "scratch_folder.h"

// The input is a partial file. If it is taken up, what is left of it is the bytes written and the tail, which a write
// cut short may have left further on; and it must be taken up again after one more byte has been written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const ScratchFolder folder;
  const std::string target = folder.path / "file";
  Files::Write(target + ".download", {data, size});
  Zarn::PartialFile file(target);
  if (file.Total() == 0) return 0;
  const auto left = static_cast<std::int64_t>(std::filesystem::file_size(target + ".download"));
  if (file.Written() + Zarn::PartialFile::FileTailLength != left || left > static_cast<std::int64_t>(size)) {
    std::abort();
  }
  file.Append(AsBytes("x"));
  if (file.Written() < file.Total() && Zarn::PartialFile(target).Written() != file.Written()) std::abort();
  return 0;
}
