#pragma once
#include <atomic>
#include <string>
#include <thread>

#include "platform/net/HttpGet.h"

namespace platform {

// One HttpGet on a worker thread of its own. Destroying it stops the request and waits for it.
class HttpRequest {
 public:
  explicit HttpRequest(std::string address, HttpOptions options = {});
  ~HttpRequest();
  HttpRequest(const HttpRequest&) = delete;
  HttpRequest& operator=(const HttpRequest&) = delete;

  bool Done() const { return done_; }
  // Only once Done.
  const HttpResult& Result() const { return result_; }

 private:
  std::atomic<bool> cancel_{false};
  std::atomic<bool> done_{false};
  HttpResult result_;
  std::thread worker_;
};

}  // namespace platform
