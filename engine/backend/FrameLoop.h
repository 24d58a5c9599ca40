#pragma once
#include <functional>

namespace engine {

class Backend;
class Engine;

// Drives an engine with a backend until the game quits, the window closes, a stop signal comes
// (StopSignals) or maxSeconds of the game's own clock (frames times their frame time, which a
// frozen time scale does not stop) have passed (maxSeconds <= 0: no limit). beforeFrame runs ahead
// of each frame (input scripts).
class FrameLoop {
 public:
  FrameLoop(Engine& engine, Backend& backend) : engine_(engine), backend_(backend) {}

  void Run(double maxSeconds, const std::function<void()>& beforeFrame = {});

 private:
  Engine& engine_;
  Backend& backend_;
};

}  // namespace engine
