#pragma once
#include <atomic>
#include <cstddef>
#include <string>

namespace platform {

struct HttpOptions {
  long timeoutSeconds = 10;
  size_t maxBytes = 1024 * 1024;
};

struct HttpResult {
  bool ok = false;
  long status = 0;  // the HTTP status; 0 for file:// and when no answer came
  std::string body;
  std::string error;  // why it failed
};

// Reads a file:// or http(s):// address on the calling thread. Characters an address may not hold
// (spaces, quotes, bytes outside ASCII...) are percent-encoded first. An HTTP status of 400 or more,
// a time-out and a body larger than maxBytes are failures. Setting cancel stops it soon after.
HttpResult HttpGet(const std::string& address, const HttpOptions& options = {},
                   const std::atomic<bool>* cancel = nullptr);

// The address with every byte that may not stand in an address percent-encoded; delimiters and
// existing escapes stay.
std::string EncodeAddress(const std::string& address);

}  // namespace platform
