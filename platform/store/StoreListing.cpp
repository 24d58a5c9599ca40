/*
 * Builds a listing address with the package identifier percent-encoded and hands it to the
 * engine's browser.
 */
#include "platform/store/StoreListing.h"

#include "engine/core/Engine.h"
#include "engine/core/WebBrowser.h"

namespace Orvane {

std::string StoreListing::PercentEncode(const std::string& text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  // Unsigned, so that a byte of 0x80 or more gives a table index from 8 to 15 and not a negative
  // one: a space (0x20) becomes %20, the byte 0xC3 becomes %C3.
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                 c == '_' || c == '~';
    if (plain) {
      encoded += static_cast<char>(c);
    } else {
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 15];
    }
  }
  return encoded;
}

std::string StoreListing::Url(const std::string& host, const std::string& packageId) {
  return "https://" + host + kPath + "?id=" + PercentEncode(packageId);
}

bool StoreListing::Open(const std::string& host, const std::string& packageId) {
  return engine::Engine::Current().Get<engine::WebBrowser>().Open(Url(host, packageId));
}

}  // namespace Orvane
