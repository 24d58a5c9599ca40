/*
 * Keeps colours as four bytes a pixel, converting from and to floats in 0..1.
 */
#include "engine/render/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Clamping first makes out-of-range values saturate instead of wrapping; 0.5 gives 127.5, which
// rounds to 128.
uint8_t ToByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

Bitmap::Bitmap(int width, int height)
    : width_(std::max(0, width)), height_(std::max(0, height)), pixels_(size_t(width_) * height_ * 4, 0) {}

Color Bitmap::At(int x, int y) const {
  // x and y must lie inside the picture. In one 10 pixels wide, (3, 2) starts at byte (2 * 10 + 3)
  // * 4 = 92.
  const uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Bitmap::Set(int x, int y, const Color& c) {
  uint8_t* p = &pixels_[(size_t(y) * width_ + x) * 4];
  p[0] = ToByte(c.r), p[1] = ToByte(c.g), p[2] = ToByte(c.b), p[3] = ToByte(c.a);
}

void Bitmap::FlipRows() {
  size_t stride = size_t(width_) * 4;
  // With an odd height the middle row stays put.
  for (int top = 0, bottom = height_ - 1; top < bottom; ++top, --bottom) {
    std::swap_ranges(pixels_.begin() + top * stride, pixels_.begin() + (top + 1) * stride,
                     pixels_.begin() + bottom * stride);
  }
}

}  // namespace engine
