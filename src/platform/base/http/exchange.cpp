#include "platform/base/http/exchange.h"

#include <algorithm>
#include <utility>

#include "platform/base/failure.h"

namespace Http {

void BufferedExchange::OnData(ByteView data) {
  if (m_size + data.size() > kMaxBody) {
    m_tooLong = true;
    std::vector<std::string>().swap(m_pieces);
    Fail("the answer is longer than {} bytes", kMaxBody);
  }
  m_size += data.size();
  for (std::string_view rest = AsText(data); !rest.empty();) {
    // The first piece grows as a text does, so that a short answer takes no more than its length; the later ones
    // take their whole room at once.
    if (m_pieces.empty()) {
      m_pieces.emplace_back();
    } else if (m_pieces.back().size() == kPieceBytes) {
      m_pieces.emplace_back().reserve(kPieceBytes);
    }
    std::string& piece = m_pieces.back();
    const std::size_t taken = std::min(rest.size(), kPieceBytes - piece.size());
    piece += rest.substr(0, taken);
    rest.remove_prefix(taken);
  }
}

std::string BufferedExchange::TakeBody() {
  std::vector<std::string> pieces = std::exchange(m_pieces, {});
  const std::size_t size = std::exchange(m_size, 0);
  if (pieces.size() == 1) return std::move(pieces.front());
  std::string body;
  body.reserve(size);
  // Each piece goes as soon as it has been copied.
  for (std::string& piece : pieces) {
    body += piece;
    std::string().swap(piece);
  }
  return body;
}

}  // namespace Http
