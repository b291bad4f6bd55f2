#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

#include "dictionary.h"
#include "zarncore/desktop.h"

namespace Desktop {

using Store = std::map<std::string, Text>;
using Watcher = std::pair<CDesktopWatcher*, void*>;

/// How a test wants a call to end.
struct Outcome {
  int code = 0;
  Text text;

  bool HasText() const { return text && !text->empty(); }
};

/// All that the core knows between CCoreAttach and CCoreDetach.
struct Session {
  std::string folder;
  std::map<std::string, CDesktopCallback*, std::less<>> callbacks;

  Watcher watcher;
  std::map<std::string, Outcome> outcomes;

  /// Absent while nobody is signed in.
  Text accountId, sessionId;
  Store accountInfo, syncParameters, analyticsInfo, pushInfo, reportInfo;
  /// The dictionary that the host was last given to read.
  std::unique_ptr<CDictionary, decltype(&TakeDictionary)> lent{nullptr, TakeDictionary};
  bool adLoaded = false;
};

/// The session, locked for as long as this lives: `Locked()->adLoaded = true`.
class Locked {
 public:
  Locked();
  Session& operator*() const;
  Session* operator->() const { return &**this; }

 private:
  std::scoped_lock<std::mutex> m_guard;
};

/// 128 random bits in hexadecimal.
std::string RandomDigits();

/// Runs `work` on the core's own thread, after what was posted before.
void Post(std::function<void()> work);

template <class Function>
void Register(const char* name, Function* callback) {
  Locked()->callbacks[name] = reinterpret_cast<CDesktopCallback*>(callback);
}

inline int Pass(int number) { return number; }
inline const char* Pass(const Text& text) { return ToPointer(text); }

/// Calls a registered callback on the core's thread. The values are ints and `Text`s, as its signature has them.
template <class... Values>
void Raise(const char* name, Values... values) {
  Post([=] {
    const auto callback = reinterpret_cast<void (*)(decltype(Pass(values))...)>(CDesktopFindCallback(name));
    if (callback) callback(Pass(values)...);
  });
}

}  // namespace Desktop
