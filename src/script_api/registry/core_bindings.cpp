#include "core/error.h"
#include "core/logging.h"
#include "core/runloop.h"
#include "core/scene_loading.h"
#include "core/string_map.h"
#include "script_api/registry/wraps.h"

using namespace Zarn;

void Zarn_RunloopObserverWrap::Register(State& state) {
  state.Class<RunloopObserver>()
      .Method<&RunloopObserver::Operate>("Operate")
      .Method<&RunloopObserver::Reset>("Reset")
      .Constructor<>();
}

void Zarn_ErrorWrap::Register(State& state) {
  state.Class<Error>()
      .Constructor<>()
      .Variable<&Error::m_domain>("Domain")
      .Variable<&Error::m_code>("Code")
      .Variable<&Error::m_description>("Description")
      .Variable<&Error::m_nativeCode>("NativeCode");
}

void Zarn_BrivoDirectoryStringStringWrap::Register(State& state) {
  state.Class<BrivoDirectoryStringString>()
      .Method<&BrivoDirectoryStringString::Add>("Add")
      .Method<&BrivoDirectoryStringString::ToTable>("ToTable")
      .Constructor<>()
      .Variable<&BrivoDirectoryStringString::_data>("Data");
}

void LogSysWrap::Register(State& state) {
  state.Class<LogSys>()
      .Function<[] { LogSys::Init(true); },
                [](Ref<ILogger> logger, Opt<bool> isOpen) { LogSys::Init(logger, isOpen.value_or(true)); },
                [](bool isOpen) { LogSys::Init(isOpen); }>("Init")
      .Function<[](Opt<LogType> logType) { LogSys::Filter(logType.value_or(LogType::Log)); }>("Filter")
      .Function<&LogSys::Enable>("Enable")
      .Function<&LogSys::Disable>("Disable")
      .StaticVariable<&LogSys::Logger>("Logger")
      .StaticVariable<&LogSys::IsOpen>("IsOpen");
}

void FileLoggerWrap::Register(State& state) {
  state.Class<FileLogger>()
      .Method<&FileLogger::Clear>("Clear")
      .Method<[](FileLogger& self, const std::string& msg) { self.Log(msg); }, &ILogger::Log>("Log")
      .Constructors<[](Opt<bool> isClear) { return New<FileLogger>(isClear.value_or(false)); }>()
      .StaticVariable<&FileLogger::Statics::s_instance>("s_instance")
      .StaticVariable<&FileLogger::Instance>("Instance");
}

void SceneLoadManagerWrap::Register(State& state) {
  state.Class<SceneLoadManager>()
      .Method<&SceneLoadManager::LoadAsyncScene>("LoadAsyncScene")
      .StaticVariable<&SceneLoadManager::Instance>("Instance");
}

void MainCitySceneMgrWrap::Register(State& state) {
  state.Class<MainCitySceneMgr>()
      .Function<&MainCitySceneMgr::GetInstance>("GetInstance")
      .Method<&MainCitySceneMgr::SetVisible>("SetVisible")
      .Variable<&MainCitySceneMgr::mainCityCamera>("mainCityCamera")
      .Variable<&MainCitySceneMgr::mainCityCanvas>("mainCityCanvas");
}
