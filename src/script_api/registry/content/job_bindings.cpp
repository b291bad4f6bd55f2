#include "content/jobs/file_coper.h"
#include "content/jobs/file_deleter.h"
#include "content/jobs/unzip.h"
#include "script_api/registry/wraps.h"

using namespace Zarn;

namespace {

template <auto Type>
int GetEventType() {
  return Engine::Service<UnzipEvent::Types>().*Type;
}

template <auto Type>
void SetEventType(int number) {
  Engine::Service<UnzipEvent::Types>().*Type = number;
}

}  // namespace

void Zarn_UnzipWrap::Register(State& state) {
  state.Class<Unzip>()
      .Function<&Unzip::Create>("Create")
      .Method<&Unzip::Open>("Open")
      .Method<&Unzip::OpenWithStream>("OpenWithStream")
      .Method<&Unzip::AsynUnzip>("AsynUnzip")
      .Method<&Unzip::AddIgnoreEntry>("AddIgnoreEntry")
      .Method<&Unzip::EntryCount>("EntryCount")
      .Method<&Unzip::BeginUnzip>("BeginUnzip")
      .Method<&Unzip::HasNextEntry>("HasNextEntry")
      .Method<&Unzip::UnzipNextEntry>("UnzipNextEntry")
      .Method<&Unzip::EndUnzip>("EndUnzip")
      .Method<&Unzip::UnzipEntry>("UnzipEntry")
      .Method<&Unzip::Close>("Close")
      .Method<&Unzip::Operate>("Operate")
      .Method<&Unzip::UnZipSync>("UnZipSync")
      .WriteOnly<&Unzip::m_onUnzipProgress>("OnUnzipProgressCallback")
      .WriteOnly<&Unzip::m_onUnzipFinish>("OnUnzipFinishCallback")
      .ReadOnly<&Unzip::m_error>("Error")
      .Kind<Unzip::OnUnzipFinish>()
      .Kind<Unzip::OnUnzipProgress>();
}

void Zarn_UnzipEventWrap::Register(State& state) {
  constexpr auto kProgress = &UnzipEvent::Types::UnzipProgress;
  constexpr auto kFinish = &UnzipEvent::Types::UnzipFinish;
  state.Class<UnzipEvent>()
      .Method<&UnzipEvent::Operate>("Operate")
      .Method<&UnzipEvent::Reset>("Reset")
      .Constructor<Ref<Unzip>>()
      .StaticVariable<&GetEventType<kProgress>, &SetEventType<kProgress>>("UnzipProgress")
      .StaticVariable<&GetEventType<kFinish>, &SetEventType<kFinish>>("UnzipFinish")
      .Variable<&UnzipEvent::m_unzip>("Unzip")
      .Variable<&UnzipEvent::m_error>("Error")
      .Variable<&UnzipEvent::m_curCount>("CurCount")
      .Variable<&UnzipEvent::m_totalCount>("TotalCount")
      .Variable<&UnzipEvent::m_eventType>("EventType");
}

void Zarn_FileCoperWrap::Register(State& state) {
  state.Class<FileCoper>()
      .Function<&FileCoper::Create>("Create")
      .Method<&FileCoper::Open>("Open")
      .Method<&FileCoper::AsynHandleFile>("AsynHandleFile")
      .Method<&FileCoper::SyncHandleFile>("SyncHandleFile")
      .Method<&FileCoper::AddIgnoreEntry>("AddIgnoreEntry")
      .Method<&FileCoper::Close>("Close")
      .Method<&FileCoper::Operate>("Operate")
      .Variable<&FileCoper::OnHandleFileProgressCallback>("OnHandleFileProgressCallback")
      .Variable<&FileCoper::OnHandleFileFinishCallback>("OnHandleFileFinishCallback")
      .Variable<&FileCoper::m_error>("Error")
      .Variable<&FileCoper::CleanDest>("CleanDest")
      .Kind<FileCoper::OnFileCoperFinish>()
      .Kind<FileCoper::OnFileCoperProgress>();
}

void Zarn_FileDeleterWrap::Register(State& state) {
  state.Class<FileDeleter>()
      .Function<&FileDeleter::Create>("Create")
      .Method<&FileDeleter::Open>("Open")
      .Method<&FileDeleter::AsynHandleFile>("AsynHandleFile")
      .Method<&FileDeleter::SyncHandleFile>("SyncHandleFile")
      .Variable<&FileDeleter::m_error>("Error");
}
