#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

/// A program that runs beside the test. It is killed at the end, and also when the test's process dies.
class BackgroundProgram {
 public:
  /// The program, by its path or its name, and its arguments.
  explicit BackgroundProgram(const std::vector<std::string>& command);
  BackgroundProgram(const BackgroundProgram&) = delete;
  ~BackgroundProgram();

  /// Waits for the next line of its standard output; empty once that has ended.
  std::string ReadLine();

 private:
  pid_t m_process;
  int m_output;
};
