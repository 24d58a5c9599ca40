/*
 * Checks the time and size limits of HttpGet, the kinds of address it accepts and the
 * percent-encoding of addresses.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "platform/net/HttpGet.h"
#include "support/LoopbackHttpServer.h"

using testsupport::LoopbackHttpServer;

namespace {

TEST(HttpGet, AServerThatNeverAnswersIsCutOffByTheTimeOut) {
  LoopbackHttpServer server([](const std::string&) { return LoopbackHttpServer::Answer{.hang = true}; }, 1);
  const auto start = std::chrono::steady_clock::now();
  platform::HttpResult result = platform::HttpGet(server.Url(), {.timeoutSeconds = 1});
  EXPECT_FALSE(result.ok);
  // Five seconds leave a slow machine some slack over the one-second limit.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(HttpGet, AnAnswerLargerThanTheLimitIsRefused) {
  LoopbackHttpServer server(
      [](const std::string&) {
        return LoopbackHttpServer::Answer{200, std::string(5000, 'a')};
      },
      1);
  platform::HttpResult result = platform::HttpGet(server.Url(), {.maxBytes = 1000});
  EXPECT_FALSE(result.ok);
  EXPECT_EQ(result.error, "the answer is larger than 1000 bytes");
}

TEST(HttpGet, OnlyFileAndHttpAddressesAreRead) {
  // The last two are an empty address and a missing file, which must also fail through ok.
  for (const char* address : {"ftp://127.0.0.1/x", "gopher://127.0.0.1/", "", "file:///no/such/file"}) {
    EXPECT_FALSE(platform::HttpGet(address).ok) << address;
  }
}

TEST(HttpGet, AddressesArePercentEncodedWhereTheyMustBe) {
  // The space, the quotes and the two UTF-8 bytes of é are encoded. Separators stay, and so does
  // %41, so text that is already encoded is not encoded twice.
  EXPECT_EQ(platform::EncodeAddress("https://h/p a?q=\"é\"&x=%41#f"), "https://h/p%20a?q=%22%C3%A9%22&x=%41#f");
}

}  // namespace
