#include "content/md5.h"
#include "content/update/update_manager.h"
#include "content/zlib_utils.h"
#include "script_api/registry/wraps.h"

using namespace Zarn;

void Zarn_UpdateManagerWrap::Register(State& state) {
  state.Class<UpdateManager>()
      .Method<&UpdateManager::ParseFromBundle>("ParseFromBundle")
      .Method<&UpdateManager::ParseFromWritable>("ParseFromWritable")
      .Method<&UpdateManager::ParseFromTemp>("ParseFromTemp")
      .Method<&UpdateManager::BundleDiffWritable>("BundleDiffWritable")
      .Method<&UpdateManager::DifferentInfo>("DifferentInfo")
      .Method<&UpdateManager::DeleteInvalidInUpdate>("DeleteInvalidInUpdate")
      .Method<&UpdateManager::PathFromUpdate>("PathFromUpdate")
      .Method<&UpdateManager::PathFromTemp>("PathFromTemp")
      .Method<&UpdateManager::PathFromBackup>("PathFromBackup")
      .Method<&UpdateManager::PathFromZipUpdate>("PathFromZipUpdate")
      .Method<&UpdateManager::ParseZipVersion>("ParseZipVersion")
      .Method<&UpdateManager::ZipBundleDiffWritable>("ZipBundleDiffWritable")
      .Method<&UpdateManager::Init>("Init")
      .Method<&UpdateManager::CheckBackup>("CheckBackup")
      .Method<&UpdateManager::Clean>("Clean")
      .Method<&UpdateManager::PostUpdateFinish>("PostUpdateFinish")
      .Method<&UpdateManager::Operate>("Operate")
      .Constructor<>()
      .StaticVariable<&UpdateNames::UpdateDirectory>("UpdateDirectory")
      .StaticVariable<&UpdateNames::TempDirectory>("TempDirectory")
      .StaticVariable<&UpdateNames::ManifestName>("ManifestName")
      .StaticVariable<&UpdateNames::UpdateBackupDirectory>("UpdateBackupDirectory")
      .StaticVariable<&UpdateNames::ZipUpdateDirectory>("ZipUpdateDirectory")
      .StaticVariable<&UpdateNames::ZipUpdateName>("ZipUpdateName")
      .StaticVariable<&UpdateManager::Instance>("Instance")
      .ReadOnly<&UpdateManager::FromBundle>("FromBundle")
      .ReadOnly<&UpdateManager::FromWritable>("FromWritable")
      .ReadOnly<&UpdateManager::Final>("Final")
      .Variable<&UpdateManager::IsFromLastUpdate>("IsFromLastUpdate")
      .Variable<&UpdateManager::OnPostUpdateFinishCallback>("OnPostUpdateFinishCallback")
      .Variable<&UpdateManager::ZipVersion>("ZipVersion")
      .Variable<&UpdateManager::FullUpdatePath>("FullUpdatePath")
      .Variable<&UpdateManager::FullUpdateBackupPath>("FullUpdateBackupPath")
      .Variable<&UpdateManager::FullZipUpdatePath>("FullZipUpdatePath")
      .Kind<UpdateManager::OnPostUpdateFinish>();
}

void Zarn_ManifestWrap::Register(State& state) {
  state.Class<Manifest>()
      .Method<&Manifest::Parse>("Parse")
      .Method<&Manifest::Clean>("Clean")
      .Method<&Manifest::DeleteFile>("DeleteFile")
      .Constructor<>()
      .Variable<&Manifest::DevVersion>("DevVersion")
      .Variable<&Manifest::ForceVersion>("ForceVersion")
      .Variable<&Manifest::Version>("Version")
      .Variable<&Manifest::List>("List")
      .Variable<&Manifest::PathList>("PathList");
}

void Zarn_Manifest_InfoWrap::Register(State& state) {
  state.Class<Manifest::Info>()
      .Constructor<>()
      .Variable<&Manifest::Info::Path>("Path")
      .Variable<&Manifest::Info::Hash>("Hash")
      .Variable<&Manifest::Info::Size>("Size");
}

void Zarn_DiffResultWrap::Register(State& state) {
  state.Class<DiffResult>()
      .Method<&DiffResult::AddInfo>("AddInfo")
      .Method<&DiffResult::Get>("Get")
      .Constructor<>()
      .Variable<&DiffResult::Count>("Count")
      .Variable<&DiffResult::TotalBytes>("TotalBytes");
}

void Zarn_Md5Wrap::Register(State& state) {
  state.Class<Md5>()
      .Function<&Md5::Gen>("Gen")
      .Function<&Md5::DeleteControlChar>("DeleteControlChar")
      .Function<&Md5::FileGen>("FileGen")
      .Constructor<>();
}

void Zarn_ZLibUtilsWrap::Register(State& state) {
  state.Class<ZLibUtils>().Function<&ZLibUtils::UnzipBase64ToString>("UnzipBase64ToString").Constructor<>();
}
