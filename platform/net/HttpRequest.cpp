/*
 * Runs one HttpGet on its own thread, storing the result before setting done_ so that Done guards
 * Result.
 */
#include "platform/net/HttpRequest.h"

namespace platform {

HttpRequest::HttpRequest(std::string address, HttpOptions options)
    : worker_([this, address = std::move(address), options] {
        result_ = HttpGet(address, options, &cancel_);
        done_ = true;
      }) {}

HttpRequest::~HttpRequest() {
  cancel_ = true;
  worker_.join();
}

}  // namespace platform
