#include <gtest/gtest.h>

#include "platform/base/failure.h"
#include "platform/base/http/exchange.h"

namespace {

struct Kept final : Http::BufferedExchange {
  Kept() : BufferedExchange(Http::Request{}) {}
  void OnEnd(Http::Outcome) override {}
};

}  // namespace

// A body comes in pieces of any size; it leaves whole, and takes little more room than it needs, short or long.
TEST(BufferedExchangeTest, KeepsABodyOfAnyLengthInLittleMoreThanItsRoom) {
  for (const std::size_t length : {std::size_t(0), std::size_t(10), std::size_t(3 << 20) + 7}) {
    Kept exchange;
    std::string sent;
    for (std::size_t at = 0; at < length; at += 4093) {
      const std::string piece(std::min<std::size_t>(4093, length - at), static_cast<char>('a' + at % 26));
      exchange.OnData(AsBytes(piece));
      sent += piece;
    }
    const std::string body = exchange.TakeBody();
    EXPECT_EQ(body, sent) << length;
    EXPECT_LE(body.capacity(), std::max<std::size_t>(2 * length, 15)) << length;
    EXPECT_EQ(exchange.TakeBody(), "") << length;
  }
}
