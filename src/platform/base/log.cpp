#include "platform/base/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>

namespace Log {
namespace {

std::atomic<bool> isEnabled = true;
std::atomic<LogType> threshold = LogType::Log;
std::atomic<std::thread::id> mainThread;

std::mutex outputLock;
Output replacedOutput;

Hook hooks;
bool insideHook = false;

bool Passes(LogType type) {
  const LogType filter = threshold;
  return isEnabled && (type == LogType::Exception || (filter != LogType::Exception && type <= filter));
}

void Print(LogType type, std::string_view message) {
  const std::scoped_lock lock(outputLock);
  if (replacedOutput) return replacedOutput(type, message);
  const bool plain = type == LogType::Log;
  const std::string line = plain ? fmt::format("{}\n", message) : fmt::format("{}: {}\n", NameOf(type), message);
  std::FILE* stream = plain ? stdout : stderr;
  std::fwrite(line.data(), 1, line.size(), stream);
  std::fflush(stream);
}

}  // namespace

void Write(LogType type, std::string_view message, std::string_view stackTrace) {
  if (!Passes(type)) return;
  Print(type, stackTrace.empty() ? std::string(message) : fmt::format("{}\n{}", message, stackTrace));
  if (std::this_thread::get_id() != mainThread || insideHook) return;

  insideHook = true;
  // One by one, so that a hook that fails does not keep the message from the others.
  const Hook all = hooks;
  for (const auto& entry : all.List().Entries()) {
    Guard([&] { Hook(CallbackList(entry))(std::string(message), std::string(stackTrace), type); });
  }
  insideHook = false;
}

void SetEnabled(bool enabled) { isEnabled = enabled; }
bool IsEnabled() { return isEnabled; }
void SetFilter(LogType filter) { threshold = filter; }
Hook& Hooks() { return hooks; }

void SetOutput(Output output) {
  const std::scoped_lock lock(outputLock);
  replacedOutput = std::move(output);
}

void Reset() {
  isEnabled = true;
  threshold = LogType::Log;
  mainThread = std::this_thread::get_id();
  hooks = nullptr;
}

}  // namespace Log
