/*
 * Fits the canvas shape into a window and maps window points onto the canvas.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Letterbox(int windowWidth, int windowHeight) : windowHeight_(std::max(1, windowHeight)) {
  // At least one pixel each way keeps the picture's sides above zero, as ToCanvas divides by them.
  windowWidth = std::max(1, windowWidth);
  float aspect = kCanvasWidth / kCanvasHeight;
  if (windowWidth > windowHeight_ * aspect) {
    height_ = windowHeight_;
    width_ = static_cast<int>(std::lround(windowHeight_ * aspect));
  } else {
    width_ = windowWidth;
    // A 1920 x 1200 window gets a 1920 x 1080 picture with 60 pixels above and below.
    height_ = static_cast<int>(std::lround(windowWidth / aspect));
  }
  x_ = (windowWidth - width_) / 2;
  y_ = (windowHeight_ - height_) / 2;
}

Vec2 Letterbox::ToCanvas(float windowX, float windowY) const {
  float px = std::clamp(windowX - x_, 0.0f, static_cast<float>(width_));
  float py = std::clamp(windowY - y_, 0.0f, static_cast<float>(height_));
  // Window y runs down and canvas y runs up, hence the subtraction.
  return {px * kCanvasWidth / width_, (height_ - py) * kCanvasHeight / height_};
}

}  // namespace engine
