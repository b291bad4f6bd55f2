/*
 * Writes one formatted line for each recorded message to a file held in an engine service, which
 * is how the static methods share it. `Init` opens the file, `Record` does nothing while there is
 * none, and `Close` lets it go.
 */
#include "net/rpc/record_data_mgr.h"

#include <fcntl.h>
#include <fmt/chrono.h>

#include "platform/base/files.h"
#include "platform/base/open_file.h"
#include "platform/engine/scene/application.h"
#include "platform/engine/scene/service.h"

namespace {

struct Recording {
  std::optional<OpenFile> file;
};

void Record(const OptionalText& command, const Ref<Wire::WireObject>& parameters) {
  auto& file = Engine::Service<Recording>().file;
  if (!file) return;
  file->Write(AsBytes(fmt::format("[CMD:{}][TimeStamp:{}]-[Json:{}]\n", command.value_or(""), std::time(nullptr),
                                  parameters ? parameters->ToJson() : "null")));
}

}  // namespace

void RecordDataMgr::Init() {
  const std::string folder = Files::Join(Engine::Application::Get().Options().dataFolder, "RecordDatas");
  const std::string name = fmt::format("RecordData_{:%Y-%m-%d %H-%M-%S}.txt", fmt::localtime(std::time(nullptr)));
  // The folder must come first, because O_CREAT makes only the file itself.
  Files::CreateFolder(folder);
  // A second `Init` replaces the file. Within the same second it gets the same name, and O_TRUNC
  // empties it.
  Engine::Service<Recording>().file.emplace(Files::Join(folder, name), O_WRONLY | O_CREAT | O_TRUNC);
}

void RecordDataMgr::RecordSendData(const Zarn::RPCData& data) { Record(data.m_cmd, data.m_sendData); }
void RecordDataMgr::RecordRecvData(const Zarn::RPCData& data) { Record(data.m_cmd, data.m_recvData); }
void RecordDataMgr::Close() { Engine::Service<Recording>().file.reset(); }
