#pragma once

#include <fcntl.h>

#include <stop_token>
#include <string>
#include <vector>

#include "core/error.h"
#include "platform/base/failure.h"
#include "platform/base/files.h"
#include "platform/base/open_file.h"

namespace Zarn {

/// Null when a file or a folder exists at `path`, read as it is written, else the error that the copy and delete jobs
/// give. A path with a zero byte names nothing.
Ref<Error> CheckSource(const std::string& path);

/// Deletes a file, a link or a folder with all in it, and follows no link. Asked to stop, it leaves the rest. A failure
/// names the file or folder that could not be opened or removed.
void DeleteTree(std::string_view path, const std::stop_token& stop);

/// The paths, relative to `folder` and sorted, of its files at any depth. Links to folders are not followed.
std::vector<std::string> FilesBelow(const std::string& folder);

/// The path of `name` in `folder`, read as `Paths::Below` reads it. A failure when the name is rooted, leads out of the
/// folder or passes through a link, the folder itself included.
std::string PathInside(const std::string& folder, std::string_view name);

/// A failure once the application has asked its jobs to stop.
inline void CheckNotStopped(const std::stop_token& stop) {
  if (stop.stop_requested()) Fail("the application is quitting");
}

/// Makes a new file at `path`, in the place of any file or link there, of what `source.Read(buffer)` yields.
/// After a failure no file is left.
template <class Source>
void WriteNewFile(const std::string& path, Source& source, std::span<std::uint8_t> buffer,
                  const std::stop_token& stop) {
  Files::DeleteFile(path);
  OpenFile file(path, O_WRONLY | O_CREAT | O_EXCL);
  try {
    while (const std::size_t count = source.Read(buffer)) {
      CheckNotStopped(stop);
      file.Write(buffer.first(count));
    }
  } catch (const std::exception&) {
    Files::DeleteFile(path);
    throw;
  }
}

}  // namespace Zarn
