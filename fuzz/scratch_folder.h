#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

/// An empty folder for one input of a target that works on files.
struct ScratchFolder {
  ScratchFolder() { std::filesystem::create_directory(path); }
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  const std::filesystem::path path = std::filesystem::temp_directory_path() / ("zarn-fuzz-" + std::to_string(getpid()));
};
