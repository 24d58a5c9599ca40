#pragma once

namespace engine {

class Engine;

// The picture's quality level, from 0 (low) to 2 (high). The window draws the 3D scene at
// RenderScale() of its size (the UI always at full size), and each camera draws what lies within
// DrawDistance() of its far plane (its layer cull distances shrink with it).
//
//   level  render scale  draw distance
//   0      0.5           0.5
//   1      0.75          0.75
//   2      1             1
class RenderQuality {
 public:
  static constexpr int kLowest = 0;
  static constexpr int kHighest = 2;

  explicit RenderQuality(Engine&) {}

  // Clamped to kLowest..kHighest.
  void SetLevel(int level);
  int Level() const { return level_; }
  float RenderScale() const;
  float DrawDistance() const;

 private:
  int level_ = kHighest;
};

}  // namespace engine
