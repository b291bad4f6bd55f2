#include "net/http/download_attempt.h"

#include "net/http/http_download_task.h"
#include "net/http/http_run_loop_param.h"
#include "net/http/http_util.h"
#include "platform/base/numbers.h"

namespace Zarn {
namespace {

constexpr int kOk = 200;
constexpr int kPartialContent = 206;
constexpr int kRangeNotSatisfiable = 416;

Http::Request Ranged(Http::Request request, std::int64_t start) {
  return {.url = std::move(request.url), .rangeStart = start, .timeoutSeconds = request.timeoutSeconds};
}

std::int64_t ParseCount(std::string_view text, std::string_view header) {
  const std::int64_t count = ParseInt64(text).value_or(-1);
  if (count < 0) Fail("{} is malformed", header);
  return count;
}

}  // namespace

DownloadAttempt::DownloadAttempt(Http::Request request, PartialFile file, Ref<HttpDownloadTask> task, int percent)
    : Exchange(Ranged(std::move(request), file.Written())),
      m_file(std::move(file)),
      m_task(std::move(task)),
      m_percent(percent) {}

int DownloadAttempt::Percent(std::int64_t written, std::int64_t total) {
  return ToInt(100.0 * static_cast<double>(written) / static_cast<double>(total));
}

void DownloadAttempt::Abandon() {
  const std::scoped_lock lock(m_lock);
  m_file.reset();
}

void DownloadAttempt::OnAnswer(const Http::Answer& answer) {
  const std::scoped_lock lock(m_lock);
  if (!m_file) return;
  if (answer.status == kPartialContent) return AcceptRange(answer.contentRange);
  if (answer.status != kOk) Fail("{}", answer.reason);
  if (answer.contentLength.empty()) Fail("Content-Length is null");
  m_file->Restart(ParseCount(answer.contentLength, "Content-Length"));
}

// The header reads "bytes <first>-<last>/<total>".
void DownloadAttempt::AcceptRange(std::string_view contentRange) {
  const auto halves = Split(contentRange, '/');
  if (halves.size() != 2) Fail("Content-Range is null");
  const std::int64_t total = ParseCount(halves[1], "Content-Range");
  if (total == 0) return m_file->Restart();

  const auto ends = Split(halves[0].substr(halves[0].find_first_of(" =") + 1), '-');
  if (ends.size() != 2) Fail("Content-Range is malformed");
  const std::int64_t first = ParseCount(ends[0], "Content-Range");
  if (first > ParseCount(ends[1], "Content-Range")) Fail("Content-Range is malformed");
  if (first == m_file->Written() && total == m_file->Total()) return;

  m_askAgain = first != 0 && m_file->Written() != 0;
  m_file->Restart(total);
  if (first != 0) Fail("The answer starts at byte {}, which does not continue the file", first);
}

void DownloadAttempt::OnData(ByteView data) {
  const std::scoped_lock lock(m_lock);
  if (!m_file || data.empty()) return;
  m_file->Append(data);
  const std::int64_t written = m_file->Written();
  const std::int64_t total = m_file->Total();
  const int percent = Percent(written, total);
  if (std::exchange(m_percent, percent) != percent) HttpRunLoopParam::SendProgressMsg(m_task, written, total);
}

void DownloadAttempt::OnEnd(Http::Outcome outcome) {
  const std::scoped_lock lock(m_lock);
  HttpRunLoopParam::Content result{.askAgain = m_askAgain};
  try {
    result.error = Conclude(std::move(outcome));
  } catch (const std::exception& failure) {
    result.error = New<Error>(0, -1, 0, failure.what());
  }
  m_file.reset();
  HttpRunLoopParam::SendFinishMsg(std::move(m_task), std::move(result));
}

Ref<Error> DownloadAttempt::Conclude(Http::Outcome outcome) {
  using enum Http::Status;
  if (!m_file) return HttpUtil::GenHttpError({Cancelled, "Another download to the same path has started"});

  const Http::Answer& answer = outcome.answer;
  if (answer.status == kRangeNotSatisfiable) {
    m_file->Restart();
    // This is how some servers answer a range on an empty file.
    if (answer.contentRange != "bytes */0") return HttpUtil::GenHttpError(outcome);
  } else if (answer.status != kOk && answer.status != kPartialContent) {
    return outcome.status == Refused ? New<Error>(0, answer.status, 0, answer.reason) : HttpUtil::GenHttpError(outcome);
  } else if (outcome.status != Success && outcome.status != ClosedEarly) {
    return HttpUtil::GenHttpError(outcome);
  } else if (outcome.status == ClosedEarly || m_file->Written() != m_file->Total()) {
    Fail("Server disconnect");
  }
  m_file->Finish();
  return nullptr;
}

}  // namespace Zarn
