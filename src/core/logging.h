#pragma once

#include <string>

#include "platform/base/log.h"

/// Receives every message that is logged on the main thread.
class ILogger : public Object {
  OBJECT(Object, "ILogger");

  virtual void Log(const std::string& condition, const std::string& stackTrace, LogType type) = 0;
};

/// The scripts' switch for the engine's log.
class LogSys : public Object {
  OBJECT(Object, "LogSys");

  static void Init(bool isOpen) { ::Log::SetEnabled(isOpen); }
  /// Also stores the logger and enables it.
  static void Init(Ref<ILogger> logger, bool isOpen);
  /// Each call subscribes the stored logger once more, and each `Disable` takes one subscription back.
  static void Enable();
  static void Disable();
  static void Filter(LogType logType) { ::Log::SetFilter(logType); }

  static bool IsOpen() { return ::Log::IsEnabled(); }
  static Ref<ILogger> Logger();
};

/// Appends one record per message to "log.txt" in the writable folder. The file is closed after each, so that a crash
/// loses at most the record being written.
class FileLogger : public ILogger {
  OBJECT(ILogger, "FileLogger");

  struct Statics {
    Ref<FileLogger> s_instance;
  };

  explicit FileLogger(bool isClear = false);
  static Ref<FileLogger> Instance();

  void Clear() const;
  void Log(const std::string& condition, const std::string& stackTrace, LogType type) override;
  /// Appends the text as it stands, and a line break.
  void Log(const std::string& msg) const;

 private:
  std::string m_path;
};
