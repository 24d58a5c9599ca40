#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace engine {

// An RGBA picture, 8 bits a channel, rows from the top.
class Bitmap {
 public:
  Bitmap() = default;
  Bitmap(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }
  bool empty() const { return width_ == 0 || height_ == 0; }
  uint8_t* data() { return pixels_.data(); }
  const uint8_t* data() const { return pixels_.data(); }

  Color At(int x, int y) const;
  void Set(int x, int y, const Color& c);
  // Turns rows upside down (OpenGL reads pictures from the bottom).
  void FlipRows();

 private:
  int width_ = 0, height_ = 0;
  std::vector<uint8_t> pixels_;
};

}  // namespace engine
