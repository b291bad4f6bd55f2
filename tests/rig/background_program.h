#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// A program that runs beside the test. It is killed at the end, and also when the test's process dies.
class BackgroundProgram {
 public:
  /// Where the program runs. In a session of its own, as a terminal starts a job, all that it starts is in the same
  /// group: `SignalGroup` reaches them as a Ctrl-C does, `Others` finds those that outlive it, and all end with it.
  enum class Session { Shared, Own };

  /// The program, by its path or its name, and its arguments. Its standard error goes to `errorFile` if one is named.
  explicit BackgroundProgram(const std::vector<std::string>& command, const std::string& errorFile = "",
                             Session session = Session::Shared);
  BackgroundProgram(const BackgroundProgram&) = delete;
  ~BackgroundProgram();

  /// Waits for the next line of its standard output; empty once that has ended.
  std::string ReadLine();
  /// Reads lines up to and including `wanted`; false when the output ends before it.
  bool SkipPast(std::string_view wanted);
  /// Sends it `signal` and waits for it to end; gives its exit status, or 128 and the signal that ended it.
  int Stop(int signal);

  /// Sends it `signal`.
  void Signal(int signal) const;
  /// The rest need a session of its own. Sends `signal` to its whole group.
  void SignalGroup(int signal) const;
  /// Waits up to `limit` for it to end, and gives what `Stop` does; nothing while it runs.
  std::optional<int> Wait(std::chrono::milliseconds limit);
  /// "PID (NAME)" of each process of its session but itself that has not ended.
  std::vector<std::string> Others() const;

 private:
  pid_t m_process;
  Session m_session;
  bool m_ended = false;
  int m_output;
};
