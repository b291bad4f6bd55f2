#pragma once

#include <fmt/core.h>

#include <exception>
#include <functional>
#include <string>

#include "platform/base/callback.h"
#include "platform/base/enum_names.h"

enum class LogType { Error, Assert, Warning, Log, Exception };
ENUM_NAMES(LogType, "Engine.LogType", Error, Assert, Warning, Log, Exception);

/// The engine's log. Any thread may write to it; everything else here belongs to the main thread.
namespace Log {

/// Receives the message, the stack trace (often empty) and the kind.
using Hook = Callback<void(std::string, std::string, LogType), "Engine.Application.LogCallback">;
using Output = std::function<void(LogType, std::string_view message)>;

void Write(LogType type, std::string_view message, std::string_view stackTrace = {});

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Log, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Warning, fmt::vformat(format, fmt::make_format_args(args...)));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogType::Error, fmt::vformat(format, fmt::make_format_args(args...)));
}

/// Runs `work`, logs its failure as an exception instead of passing it on, and tells whether it succeeded.
/// This is the door of an engine callback, a run-loop item or a thread: what comes after the work goes on.
template <class Work>
bool Guard(Work&& work) {
  std::string message;
  try {
    work();
    return true;
  } catch (const std::exception& failure) {
    message = failure.what();
  }
  // Outside the handler, because a hook may run a script.
  Write(LogType::Exception, message);
  return false;
}

/// While the log is off nothing passes.
void SetEnabled(bool enabled);
bool IsEnabled();
/// Exceptions always pass; other kinds when their number is at most the filter's, unless that is `Exception`.
void SetFilter(LogType filter);

/// Raised for each message that passes and was written on the main thread, but not for those that a hook writes.
Hook& Hooks();

/// Where messages go in place of the standard streams; an empty function gives them back. Calls never overlap.
void SetOutput(Output output);

/// Back to on, unfiltered and without hooks, with the calling thread as the main one.
void Reset();

}  // namespace Log
