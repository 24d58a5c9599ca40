#pragma once
#include <chrono>
#include <memory>

#include "engine/backend/Backend.h"
#include "engine/backend/sdl/KeyboardTilt.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/backend/sdl/WindowRenderer.h"
#include "engine/render/FrameStats.h"
#include "engine/render/ScreenshotSchedule.h"

union SDL_Event;

namespace engine {

struct SdlBackendOptions {
  WindowOptions window;
  ScreenshotSchedule screenshots;
  bool stats = false;  // log the frame-time figure at exit
};

// The desktop: an SDL window drawn with OpenGL, sound through OpenAL, the mouse as the one
// finger of a touch screen, the keyboard's keys (Escape being the back button) and an arrow-key
// tilt. Frames are paced to the engine's target frame rate.
class SdlBackend : public Backend {
 public:
  // Null, with one warning logged, when no window can be opened: the game then runs headless.
  // Without a sound device it opens all the same and plays silently (one warning).
  static std::unique_ptr<SdlBackend> Open(Engine& engine, SdlBackendOptions options);
  ~SdlBackend() override;

  std::string Name() const override { return "sdl"; }
  bool PollInput(Input& input) override;
  void Render(Engine& engine) override;
  float NextFrameSeconds() override;

  SdlWindow& window() { return *window_; }
  const FrameStats& stats() const { return stats_; }

 private:
  using Clock = std::chrono::steady_clock;
  SdlBackend(Engine& engine, std::unique_ptr<SdlWindow> window, SdlBackendOptions options);
  void HandleEvent(const SDL_Event& event, Input& input);
  void TakeScreenshots(double now);

  Engine& engine_;
  std::unique_ptr<SdlWindow> window_;
  WindowRenderer renderer_;
  SdlBackendOptions options_;
  KeyboardTilt tilt_;
  FrameStats stats_;
  Clock::time_point frameStart_;
  bool firstFrame_ = true;
};

}  // namespace engine
