#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>
#include <vector>

/// A program that runs beside the test. It is killed at the end, and also when the test's process dies.
class BackgroundProgram {
 public:
  /// The program, by its path or its name, and its arguments. Its standard error goes to `errorFile` if one is named.
  explicit BackgroundProgram(const std::vector<std::string>& command, const std::string& errorFile = "");
  BackgroundProgram(const BackgroundProgram&) = delete;
  ~BackgroundProgram();

  /// Waits for the next line of its standard output; empty once that has ended.
  std::string ReadLine();
  /// Reads lines up to and including `wanted`; false when the output ends before it.
  bool SkipPast(std::string_view wanted);
  /// Sends it `signal` and waits for it to end; gives its exit status, or 128 and the signal that ended it.
  int Stop(int signal);

 private:
  pid_t m_process;
  bool m_ended = false;
  int m_output;
};
