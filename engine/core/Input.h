#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

struct Touch {
  int fingerId = 0;
  Vec2 position;  // screen pixels, origin bottom left
  TouchPhase phase = TouchPhase::Began;
};

// One frame's input: held keys with their down and up edges, the pointer (one finger),
// and the accelerometer. Sources (window, script, tests) feed it before each frame.
class Input {
 public:
  // Fed by an input source.
  void PressKey(const std::string& key);
  void ReleaseKey(const std::string& key);
  void PointerDown(Vec2 position);
  void PointerMove(Vec2 position);
  void PointerUp(Vec2 position);
  void SetAcceleration(Vec3 acceleration) { acceleration_ = acceleration; }
  // Called by the engine at the end of each frame: edges last one frame.
  void EndFrame();

  bool GetKey(const std::string& key) const { return held_.count(key) > 0; }
  bool GetKeyDown(const std::string& key) const { return down_.count(key) > 0; }
  bool GetKeyUp(const std::string& key) const { return up_.count(key) > 0; }

  bool PointerHeld() const { return pointerHeld_; }
  bool PointerPressedThisFrame() const { return pointerPressed_; }
  bool PointerReleasedThisFrame() const { return pointerReleased_; }
  Vec2 PointerPosition() const { return pointer_; }
  std::vector<Touch> Touches() const;
  Vec3 Acceleration() const { return acceleration_; }

  // Screen size in pixels, for converting pointer positions.
  Vec2 ScreenSize() const { return screenSize_; }
  void SetScreenSize(Vec2 size) { screenSize_ = size; }

 private:
  std::set<std::string> held_, down_, up_;
  bool pointerHeld_ = false, pointerPressed_ = false, pointerReleased_ = false, pointerMoved_ = false;
  Vec2 pointer_;
  Vec3 acceleration_{0, 0, -1};
  Vec2 screenSize_{1920, 1080};
};

}  // namespace engine
