#pragma once

#include <optional>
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

/// A user whom the modes of files keep out, for a program that must meet a file or folder that it may not read or
/// write. When the tests run as an ordinary user, it is that user. Root passes every mode, so when they run as root it
/// is the user "nobody", through `setpriv`.
struct KeptOutUser {
  /// Absent, with the reason in `whyNot`, when the tests run as root and cannot become another user.
  static std::optional<KeptOutUser> Find(std::string& whyNot);

  /// Gives the user the folder and all in it, so that it can go where the modes let it.
  void Own(const std::string& folder) const;
  /// Whether the user can run `test` with these arguments successfully, such as "-r FILE".
  bool Can(const std::string& test) const;

  /// Goes in front of a command to run it as the user.
  std::string prefix;
};
