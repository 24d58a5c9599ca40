#pragma once
#include <cstdint>
#include <filesystem>
#include <vector>

#include "engine/render/Bitmap.h"

namespace engine {

// Writes pictures as PNG files (8-bit RGBA, zlib-compressed).
class PngWriter {
 public:
  static std::vector<uint8_t> Encode(const Bitmap& image);
  // Makes the folder when needed; false (with a logged error) when the file cannot be written.
  static bool Write(const Bitmap& image, const std::filesystem::path& path);
};

}  // namespace engine
