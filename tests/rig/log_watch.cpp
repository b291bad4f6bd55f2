/*
 * Collects what is logged during a test and, at its end, reports as a failure each warning or
 * error that Take has not removed.
 */
#include "rig/log_watch.h"

#include <gtest/gtest.h>

#include "platform/base/text.h"

LogWatch::LogWatch() {
  Log::SetOutput([this](LogType type, std::string_view message) {
    // Other threads may log while the test reads the list.
    const std::scoped_lock lock(m_lock);
    m_messages.emplace_back(type, message);
  });
}

LogWatch::~LogWatch() {
  // The output function holds `this`, so it must go before the object does.
  Log::SetOutput(nullptr);
  for (const auto& [type, message] : m_messages) {
    if (type != LogType::Log) ADD_FAILURE() << "unexpected " << NameOf(type) << ": " << message;
  }
}

int LogWatch::Take(std::string_view text) {
  const std::scoped_lock lock(m_lock);
  return static_cast<int>(std::erase_if(m_messages, [&](const auto& entry) { return Contains(entry.second, text); }));
}

std::vector<std::string> LogWatch::Messages() {
  const std::scoped_lock lock(m_lock);
  std::vector<std::string> messages;
  for (const auto& [type, message] : m_messages) messages.push_back(message);
  return messages;
}
