/*
 * Connects a stored logger to the engine's log hooks and provides a logger that appends to a file.
 * `LogSys` wraps the stored logger in a new subscription for each call, and the hook passes each
 * message on to `ILogger::Log`. `FileLogger` formats it there and appends it through its
 * one-argument overload.
 */
#include "core/logging.h"

#include <ctime>
#include <filesystem>

#include "platform/base/files.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/service.h"

namespace {

// Subscriptions of one logger are equal, so that `Disable` finds one whichever `Enable` made it.
class Subscription : public Invoker<Log::Hook::Signature> {
 public:
  explicit Subscription(Ref<ILogger> logger) : m_logger(std::move(logger)) {}

  const Object* Identity() const override { return m_logger.Get(); }
  void Call(const std::string& condition, const std::string& stackTrace, const LogType& type) override {
    m_logger->Log(condition, stackTrace, type);
  }

 private:
  Ref<ILogger> m_logger;
};

struct StoredLogger {
  Log::Hook Hook() const { return logger ? Log::Hook(CallbackList(New<Subscription>(logger))) : nullptr; }

  Ref<ILogger> logger;
};

std::string LocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  // `strftime` returns the length without the terminator, and the string takes just that many
  // characters.
  return {text, std::strftime(text, sizeof text, "%Y/%m/%d %H:%M:%S", &local)};
}

}  // namespace

void LogSys::Init(Ref<ILogger> logger, bool isOpen) {
  Init(isOpen);
  // Stored before `Enable`, which subscribes whatever logger is stored at that moment. `Disable`
  // looks only for the stored one too, so a former logger must be disabled before it is replaced
  // here.
  Engine::Service<StoredLogger>().logger = std::move(logger);
  Enable();
}

void LogSys::Enable() { Log::Hooks() += Engine::Service<StoredLogger>().Hook(); }
void LogSys::Disable() { Log::Hooks() -= Engine::Service<StoredLogger>().Hook(); }
Ref<ILogger> LogSys::Logger() { return Engine::Service<StoredLogger>().logger; }

FileLogger::FileLogger(bool isClear) : m_path(Files::Join(Engine::Application::Get().Options().dataFolder, "log.txt")) {
  if (isClear) Clear();
}

Ref<FileLogger> FileLogger::Instance() {
  auto& instance = Engine::Service<Statics>().s_instance;
  if (!instance) instance = New<FileLogger>();
  return instance;
}

// Removing a file that does not exist is no error here.
void FileLogger::Clear() const { std::filesystem::remove(m_path); }

void FileLogger::Log(const std::string& condition, const std::string& stackTrace, LogType type) {
  Log(fmt::format("[{}] {}: {}\n{}", LocalTime(), NameOf(type), condition, stackTrace));
}

void FileLogger::Log(const std::string& msg) const {
  // Only the record that creates the file starts with the mark, so after `Clear` the next one
  // writes it again.
  const std::string_view byteOrderMark = Files::IsFile(m_path) ? "" : "\xEF\xBB\xBF";
  Files::Append(m_path, AsBytes(fmt::format("{}{}\n", byteOrderMark, msg)));
}
