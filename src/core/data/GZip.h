#pragma once
#include <string>
#include <string_view>

namespace Orvane {

// GZip (RFC 1952) streams in memory.
class GZip {
 public:
  static std::string Compress(std::string_view data);
  // The data of the first stream. Throws std::runtime_error when it is not GZip or is cut short.
  static std::string Decompress(std::string_view compressed);
};

}  // namespace Orvane
