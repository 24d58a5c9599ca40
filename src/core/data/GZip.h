#pragma once
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

namespace Orvane {

// GZip (RFC 1952) streams in memory.
class GZip {
 public:
  static std::string Compress(std::string_view data);
  // The data of the first stream. Throws std::runtime_error when it is not GZip, is cut short or
  // holds more than maxBytes.
  static std::string Decompress(std::string_view compressed, size_t maxBytes = std::numeric_limits<size_t>::max());
};

}  // namespace Orvane
