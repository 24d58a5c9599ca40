/*
 * Reads one address into memory with libcurl, blocking the calling thread, and turns each outcome
 * into an HttpResult. HttpGet encodes the address, then curl calls back into OnBody for data and
 * OnProgress for cancellation, both sharing one Transfer on HttpGet's stack. The body is handed
 * over only on success; on failure it stays empty and error says why.
 */
#include "platform/net/HttpGet.h"

#include <curl/curl.h>

#include <cctype>
#include <cstring>
#include <memory>
#include <mutex>

namespace platform {

namespace {

struct Transfer {
  std::string body;
  size_t maxBytes = 0;
  const std::atomic<bool>* cancel = nullptr;
  bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& transfer = *static_cast<Transfer*>(user);
  const size_t bytes = size * count;
  // A body of exactly maxBytes passes. With a limit of 1000 and 900 bytes held, a block of 101 is
  // refused whole. Returning fewer bytes than given makes curl abort with a write error.
  if (transfer.body.size() + bytes > transfer.maxBytes) {
    transfer.tooLarge = true;
    return 0;  // stops the transfer
  }
  transfer.body.append(data, bytes);
  return bytes;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  const auto& transfer = *static_cast<Transfer*>(user);
  // A nonzero return makes curl abort the transfer; a null cancel means it cannot be cancelled.
  return transfer.cancel && transfer.cancel->load() ? 1 : 0;
}

void InitialiseCurlOnce() {
  // Transfers may start on several threads at once, so the global set-up is guarded to run once.
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool AllowedInAddress(unsigned char c) {
  return std::isalnum(c) || std::strchr("-._~:/?#[]@!$&'()*+,;=%", c) != nullptr;
}

}  // namespace

std::string EncodeAddress(const std::string& address) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  // Bytes are taken as unsigned so that the shift below gives an index from 0 to 15. A space
  // (0x20) becomes "%20", and 0xC3 becomes "%C3". An existing "%20" stays as it is because the
  // percent sign is allowed.
  for (unsigned char c : address) {
    if (c < 0x80 && AllowedInAddress(c)) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0xF];
    }
  }
  return encoded;
}

HttpResult HttpGet(const std::string& address, const HttpOptions& options, const std::atomic<bool>* cancel) {
  HttpResult result;
  if (address.empty()) {
    result.error = "no address";
    return result;
  }
  InitialiseCurlOnce();
  std::unique_ptr<CURL, void (*)(CURL*)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) {
    result.error = "cannot start a transfer";
    return result;
  }
  const std::string url = EncodeAddress(address);
  Transfer transfer;
  transfer.maxBytes = options.maxBytes;
  transfer.cancel = cancel;
  char errorText[CURL_ERROR_SIZE] = {};
  CURL* handle = curl.get();
  curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
  curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "file,http,https");
  // Redirects may not lead to file addresses, though the first address may be one.
  curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(handle, CURLOPT_MAXREDIRS, 5L);
  // Keeps curl from using signals for time-outs, which does not suit calls from worker threads.
  curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(handle, CURLOPT_TIMEOUT, options.timeoutSeconds);
  curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT, options.timeoutSeconds);
  curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
  // Curl calls the progress function only when progress is switched on, so cancellation depends on
  // this line.
  curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
  curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, errorText);

  const CURLcode code = curl_easy_perform(handle);
  curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &result.status);
  // Tested before the curl code, because stopping in OnBody also shows up there as a general write
  // error.
  if (transfer.tooLarge) {
    result.error = "the answer is larger than " + std::to_string(options.maxBytes) + " bytes";
  } else if (code != CURLE_OK) {
    // Curl does not fill the buffer for every error, so the code's general text is the fallback.
    result.error = errorText[0] ? errorText : curl_easy_strerror(code);
  } else if (result.status >= 400) {
    result.error = "HTTP status " + std::to_string(result.status);
  } else {
    result.ok = true;
    result.body = std::move(transfer.body);
  }
  return result;
}

}  // namespace platform
