#pragma once

#include "core/error.h"

namespace Zarn {

/// Deletes a file or a folder tree. The target first moves to a free name, its own with "Temp" appended as often as it
/// takes, so its name is free as soon as either form returns. The target is read as it is written, as `Paths::Itself`
/// does. The job raises no events.
class FileDeleter : public Object {
  OBJECT(Object, "Zarn.FileDeleter");

  static Ref<FileDeleter> Create(std::string rawPath) { return new FileDeleter(std::move(rawPath)); }

  /// Whether the target exists; the error is recorded when it does not.
  bool Open();
  void AsynHandleFile() const;
  void SyncHandleFile() const;

  /// Set by `Open` only.
  Ref<Error> m_error;

 private:
  explicit FileDeleter(std::string rawPath) : m_fileRawPath(std::move(rawPath)) {}

  /// Where the target went; absent when there was none.
  OptionalText MoveAside() const;

  const std::string m_fileRawPath;
};

}  // namespace Zarn
