#include "content/file_utils.h"
#include "content/i18n_utils.h"
#include "script_api/registry/wraps.h"

using namespace Zarn;

void Zarn_FileUtilsWrap::Register(State& state) {
  state.Class<FileUtils>()
      .Method<&FileUtils::GetDataFromFile>("GetDataFromFile")
      .Method<[](FileUtils& self, const std::string& path, Opt<bool> front) {
        self.AddSearchPath(path, front.value_or(true));
      }>("AddSearchPath")
      .Method<&FileUtils::FullPathForFilename>("FullPathForFilename")
      .Method<&FileUtils::IsFileExists>("IsFileExists")
      .Method<&FileUtils::IsDirectoryExists>("IsDirectoryExists")
      .Method<&FileUtils::PurgeCachedEntries>("PurgeCachedEntries")
      .Function<&FileUtils::Copy>("Copy")
      .Method<&FileUtils::CreateDirectory>("CreateDirectory")
      .Method<&FileUtils::GetWritablePath>("GetWritablePath")
      .Method<&FileUtils::CleanDirectory>("CleanDirectory")
      .Method<&FileUtils::DeleteDirectory>("DeleteDirectory")
      .Method<&FileUtils::Rename>("Rename")
      .Method<&FileUtils::LuaGetDataFromFile>("LuaGetDataFromFile")
      .StaticReadOnly<&FileUtils::Instance>("Instance")
      .ReadOnly<&FileUtils::SearchPathArray>("SearchPathArray");
}

void I18nSettingWrap::Register(State& state) {
  state.Class<I18nSetting>()
      .Method<&I18nSetting::IsDefault>("IsDefault")
      .Constructor<>()
      .Variable<&I18nSetting::allLang>("allLang")
      .Variable<&I18nSetting::lang>("lang");
}

void Zarn_I18nUtilsWrap::Register(State& state) {
  state.Class<I18nUtils>()
      .Method<&I18nUtils::loadSetting>("loadSetting")
      .Method<&I18nUtils::AddLangPath>("AddLangPath")
      .Method<&I18nUtils::GetLangPath>("GetLangPath")
      .StaticReadOnly<&I18nUtils::Instance>("Instance")
      .ReadOnly<&I18nUtils::Setting>("Setting");
}
