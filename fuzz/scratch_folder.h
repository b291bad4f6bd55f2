#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

/// An empty folder for one input of a target that works on files. All of them lie in one known folder, so that an
/// input may name a place there by its absolute path.
struct ScratchFolder {
  static std::filesystem::path Root() { return std::filesystem::temp_directory_path() / "zarn-fuzz"; }

  ScratchFolder() { std::filesystem::create_directories(path); }
  ~ScratchFolder() { std::filesystem::remove_all(path); }

  const std::filesystem::path path = Root() / std::to_string(getpid());
};
