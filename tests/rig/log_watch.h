#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/base/log.h"

/// Collects the log while it lives, and at its end fails the test for every warning or error that nobody took.
class LogWatch {
 public:
  LogWatch();
  ~LogWatch();

  /// Removes the messages that contain `text` and tells how many there were: `EXPECT_EQ(log.Take("no scene"), 1)`.
  int Take(std::string_view text);
  /// The messages so far that have not been taken.
  std::vector<std::string> Messages();

 private:
  std::mutex m_lock;
  std::vector<std::pair<LogType, std::string>> m_messages;
};
