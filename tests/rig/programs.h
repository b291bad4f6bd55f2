#pragma once

#include <string>

/// The full path of one of the programs that were built, such as "zarn-host".
std::string ProgramPath(std::string_view name);
/// The full path of a file or folder of the repository, such as "sample".
std::string RepositoryPath(std::string_view name);

struct CommandResult {
  int status;
  /// Standard output and standard error together.
  std::string output;
};

/// Runs a shell command to its end.
CommandResult RunCommand(const std::string& command);
