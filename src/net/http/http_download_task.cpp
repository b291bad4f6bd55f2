#include "net/http/http_download_task.h"

#include <filesystem>
#include <map>

#include "net/http/http_run_loop_param.h"
#include "net/http/http_util.h"
#include "platform/base/files.h"
#include "platform/base/http/transport.h"
#include "platform/base/paths.h"
#include "platform/engine/scene/service.h"

namespace Zarn {
namespace {

/// The attempt that may write each target.
struct Writers {
  std::map<std::string, std::shared_ptr<DownloadAttempt>> byTarget;
};

auto& WritersByTarget() { return Engine::Service<Writers>().byTarget; }

}  // namespace

void HttpDownloadTask::Start(HttpRequest& request) {
  if (m_running) Fail("the download task is still running");
  m_filePath = ReplaceAll(Paths::Whole(m_filePath), "\\", "/");
  if (Contains(m_filePath, "/")) m_fileName = Files::Name(m_filePath);
  m_target = std::filesystem::path(m_filePath).lexically_normal();
  m_rawRequest = &request;
  StartAttempt(HttpUtil::GenHttpWebRequest(request));
}

void HttpDownloadTask::StartAttempt(Http::Request request) {
  m_running = true;
  m_transportRequest = std::move(request);
  Send();
}

void HttpDownloadTask::Send() {
  try {
    const auto attempt = std::make_shared<DownloadAttempt>(m_transportRequest, ClaimTarget(), this, m_curProcess);
    m_attempt = WritersByTarget()[m_target] = attempt;
    Engine::Service<Http::Transport>().Start(attempt);
  } catch (const std::exception& failure) {
    HttpRunLoopParam::SendFinishMsg(this, {New<Error>(0, -1, 0, failure.what())});
  }
}

PartialFile HttpDownloadTask::ClaimTarget() {
  if (m_target.empty()) Fail("File path is empty");
  if (const auto other = WritersByTarget().extract(m_target)) {
    other.mapped()->Abandon();
    Engine::Service<Http::Transport>().Cancel(*other.mapped());
  }
  if (const std::string folder(Files::Folder(m_target)); !folder.empty()) Files::CreateFolder(folder);
  Files::DeleteFile(m_target);
  return PartialFile(m_target);
}

void HttpDownloadTask::OnAttemptProgress(std::int64_t written, std::int64_t total) {
  m_curProcess = DownloadAttempt::Percent(written, total);
  OnDowloadTaskProgress(written, total);
}

void HttpDownloadTask::OnAttemptEnd(Ref<Error> error, bool askAgain) {
  const auto writer = WritersByTarget().find(m_target);
  m_ownsTarget = writer != WritersByTarget().end() && writer->second == m_attempt.lock();
  if (m_ownsTarget) WritersByTarget().erase(writer);
  if (m_ownsTarget && askAgain) return Send();
  m_running = false;
  m_error = std::move(error);
  OnDownloadTaskFinish();
}

void HttpDownloadTask::OnDownloadTaskFinish() {
  if (m_running) return;
  // A task that lost its target to a newer one must not take it back.
  if (std::exchange(m_ownsTarget, false)) {
    if (const auto next = HttpUtil::NextAttempt(*m_rawRequest, m_error)) return StartAttempt(*next);
  }
  m_onTaskFinish(this, Ref(m_error));
}

void HttpDownloadTask::OnDowloadTaskProgress(std::int64_t curBytes, std::int64_t totalBytes) {
  m_onTaskProgress(this, static_cast<double>(curBytes), static_cast<double>(totalBytes));
}

}  // namespace Zarn
