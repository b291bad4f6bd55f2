#include "platform/base/http/exchange.h"

#include "platform/base/failure.h"

namespace Http {

void BufferedExchange::OnData(ByteView data) {
  if (body.size() + data.size() > kMaxBody) Fail("the answer is longer than {} bytes", kMaxBody);
  body += AsText(data);
}

}  // namespace Http
