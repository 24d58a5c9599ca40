#pragma once
#include "engine/backend/Backend.h"

namespace engine {

// Runs frames as fast as the machine allows, each standing for the same fixed frame time.
// Draws nothing; its input comes from whatever feeds the engine's Input (scripts, tests).
class HeadlessBackend : public Backend {
 public:
  explicit HeadlessBackend(float frameSeconds = 1.0f / 60.0f) : frameSeconds_(frameSeconds) {}

  std::string Name() const override { return "headless"; }
  bool PollInput(Input&) override { return true; }
  void Render(Engine&) override {}
  float NextFrameSeconds() override { return frameSeconds_; }

 private:
  float frameSeconds_;
};

}  // namespace engine
