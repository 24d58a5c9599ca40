#pragma once

namespace engine {

class Input;

// Tilts a pretend phone with the arrow keys: while LeftArrow or RightArrow is held the
// accelerometer's sideways reading moves smoothly toward that side, and back to level when
// neither is held.
class KeyboardTilt {
 public:
  static constexpr float kFullTilt = 0.4f;    // g
  static constexpr float kTiltRate = 2.0f;    // g per second

  // Moves the reading by seconds of holding and writes it to the input's accelerometer.
  void Update(Input& input, float seconds);
  float x() const { return x_; }

 private:
  float x_ = 0;
};

}  // namespace engine
