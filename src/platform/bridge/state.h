#pragma once

#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/bridge/file_loader.h"
#include "platform/bridge/reference.h"

namespace Bridge {

class Adapters;
class Classes;
class Proxies;
template <class T>
class ClassBinding;

/// One Lua interpreter, with the standard libraries and the bridge's own module `Lib`. One is open at a time, and it
/// belongs to the main thread.
class State : public Object {
  OBJECT(Object, "Lib.State");

  explicit State(std::unique_ptr<FileLoader> loader);
  ~State() override;

  /// The open interpreter: null, or a failure, when there is none.
  static State* Find() { return s_running && s_running->m_open ? s_running : nullptr; }
  static State& Get();
  /// For code that a script has called, which may outlast `Close` by a moment.
  static State& Running() { return *s_running; }

  bool IsOpen() const { return m_open; }
  /// Makes every reference absent and takes every object from the scripts. When a script is running, the interpreter
  /// itself ends as soon as that returns.
  void Close();

  /// Runs `work(L)` with an empty stack, turning a script error into a failure that carries its traceback. Whatever
  /// uses the Lua interface outside a bound call goes through here.
  template <class Work>
  void Protect(const Work& work) {
    RunProtected([](const void* context, lua_State* L) { (*static_cast<const Work*>(context))(L); }, &work);
  }

  /// Runs a script that the loader finds; a failure that names it when there is none.
  void DoFile(const std::string& name);
  /// The table that `require(name)` gives.
  Table Require(const std::string& name);
  /// Compiles a script that the loader finds and pushes it; false when there is none.
  bool LoadFile(lua_State* L, const std::string& name);
  /// Absent when the global is no function. `GetFunction` then says so in the log.
  Function FindFunction(const std::string& name);
  Function GetFunction(const std::string& name);

  /// Lets go of what either side has dropped. The looper calls this once a frame.
  void Collect();

  /// Begins or continues the binding of a class, which stands at the path of its OBJECT line. See class_binding.h.
  template <class T>
  ClassBinding<T> Class();
  /// The same for a module of static members only, such as "Engine.Time".
  ClassBinding<void> Library(std::string_view path);
  /// Offers an enumeration's values as constants at its path, and a callback kind's constructor at the kind's.
  template <class E>
  State& Enum();
  template <class K>
  State& Kind();
  /// Puts off the binding of a class until a script requires its name or is handed one of its objects.
  void Preload(const Type& type, void (*open)(State&));

  // For the bridge's own classes.

  lua_State* MainThread() const { return m_lua; }
  Classes& GetClasses() const { return *m_classes; }
  Proxies& GetProxies() const { return *m_proxies; }
  Adapters& GetAdapters() const { return *m_adapters; }
  /// Frees a slot of the registry; any thread may ask.
  void Release(int reference);

 private:
  struct ProtectedWork;

  void RunProtected(void (*work)(const void*, lua_State*), const void* context);
  void End();

  static inline State* s_running = nullptr;

  std::unique_ptr<FileLoader> m_loader;
  lua_State* m_lua = nullptr;
  std::unique_ptr<Classes> m_classes;
  std::unique_ptr<Proxies> m_proxies;
  std::unique_ptr<Adapters> m_adapters;
  int m_errorHandler = 0;
  int m_trampoline = 0;
  int m_depth = 0;
  bool m_open = true;

  const std::thread::id m_mainThread = std::this_thread::get_id();
  std::mutex m_releaseLock;
  std::vector<int> m_releasedElsewhere;
};

}  // namespace Bridge
