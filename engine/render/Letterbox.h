#pragma once
#include "engine/math/Vec2.h"

namespace engine {

// The largest rectangle of the canvas's shape that fits a window, centred, with bars on the
// other sides. Window coordinates: pixels, origin top left (as windows report the mouse).
class Letterbox {
 public:
  static constexpr float kCanvasWidth = 1920, kCanvasHeight = 1080;

  Letterbox(int windowWidth, int windowHeight);

  int x() const { return x_; }  // from the left
  int y() const { return y_; }  // from the top
  int width() const { return width_; }
  int height() const { return height_; }
  // From the bottom, as OpenGL viewports count.
  int bottom() const { return windowHeight_ - y_ - height_; }

  // A window point in canvas units (1920 x 1080, origin bottom left, as the game's screens and
  // input scripts count); points in the bars are clamped to the picture's edge.
  Vec2 ToCanvas(float windowX, float windowY) const;

 private:
  int windowHeight_;
  int x_ = 0, y_ = 0, width_ = 0, height_ = 0;
};

}  // namespace engine
