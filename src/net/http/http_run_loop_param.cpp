#include "net/http/http_run_loop_param.h"

#include "net/http/http_data_task.h"
#include "net/http/http_download_task.h"

namespace Zarn {

void HttpRunLoopParam::SendDataTaskFinishMsg(Ref<HttpDataTask> task, Content content) {
  Send(HttpTaskFinish, std::move(task), nullptr, std::move(content));
}

void HttpRunLoopParam::SendFinishMsg(Ref<HttpDownloadTask> task, Content content) {
  Send(HttpTaskFinish, nullptr, std::move(task), std::move(content));
}

void HttpRunLoopParam::SendProgressMsg(Ref<HttpDownloadTask> task, std::int64_t curBytes, std::int64_t totalBytes) {
  Send(HttpTaskProgress, nullptr, std::move(task), {.curBytes = curBytes, .totalBytes = totalBytes});
}

void HttpRunLoopParam::Send(int msgType, Ref<HttpDataTask> dataTask, Ref<HttpDownloadTask> downloadTask,
                            Content content) {
  auto message = New<HttpRunLoopParam>();
  message->m_msgType = msgType;
  message->m_dataTask = std::move(dataTask);
  message->m_downloadTask = std::move(downloadTask);
  message->m_content = std::move(content);
  // This thread keeps no hold on the message, so the task ends on the main thread.
  Ref<RunloopObserver> item = std::exchange(message, nullptr);
  Runloop::Add(std::move(item));
}

void HttpRunLoopParam::Operate() {
  if (m_dataTask) return m_dataTask->OnAttemptEnd(std::move(m_content.text), m_content.error);
  if (m_msgType == HttpTaskFinish) m_downloadTask->OnAttemptEnd(m_content.error, m_content.askAgain);
  if (m_msgType == HttpTaskProgress) m_downloadTask->OnAttemptProgress(m_content.curBytes, m_content.totalBytes);
}

void HttpRunLoopParam::Reset() {
  m_msgType = 0;
  m_dataTask = nullptr;
  m_downloadTask = nullptr;
  m_content = {};
}

}  // namespace Zarn
