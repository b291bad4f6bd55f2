#pragma once

#include <optional>
#include <string>

#include "platform/base/bytes.h"

namespace Bridge {

/// Where an interpreter's scripts come from.
class FileLoader {
 public:
  virtual ~FileLoader() = default;

  /// The script of a name such as "App/Main.lua" or "App/Main"; nothing when there is none.
  virtual std::optional<Bytes> ReadFile(const std::string& name) = 0;
};

}  // namespace Bridge
