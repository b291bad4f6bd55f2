#pragma once

#include <memory>
#include <string>

#include "platform/base/bytes.h"

namespace Engine {

/// Fetches an http or https address into memory, for a routine to wait on. Dropping it cancels the transfer.
///
///     const WebDownload download(url);
///     while (!download.IsDone()) co_await NextFrame{};
class WebDownload {
 public:
  explicit WebDownload(std::string url);
  WebDownload(const WebDownload&) = delete;
  ~WebDownload();

  bool IsDone() const;
  /// Why it failed, which includes a status of 400 or above. Empty on success and until it is done.
  std::string_view Error() const;
  /// Empty until it is done.
  ByteView Data() const;

 private:
  struct Exchange;

  std::shared_ptr<Exchange> m_exchange;
};

}  // namespace Engine
