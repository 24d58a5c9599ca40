#pragma once

namespace engine {

// The clock the frame loop keeps. Game time is real time times the time scale, each frame step
// capped at maximumDeltaTime; real ("unscaled") time always runs.
struct TimeState {
  float deltaTime = 0;           // game seconds of this frame (the fixed step inside a fixed step)
  float unscaledDeltaTime = 0;   // real seconds of this frame
  double time = 0;               // game seconds since start
  double unscaledTime = 0;       // real seconds since start
  double fixedTime = 0;          // game seconds of fixed steps run
  float timeScale = 1;
  float fixedDeltaTime = 0.02f;
  float maximumDeltaTime = 1.0f / 30.0f;
  int targetFrameRate = 60;
  long frameCount = 0;
  bool inFixedStep = false;
};

// Reads the current engine's time (Unity-style static access for game code).
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float fixedDeltaTime();
  static float time();
  static float unscaledTime();
  static float timeScale();
  static void SetTimeScale(float scale);
  static long frameCount();
  static TimeState& State();
};

}  // namespace engine
