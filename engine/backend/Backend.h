#pragma once
#include <string>

namespace engine {

class Engine;
class Input;

// What a platform gives the frame loop: input, drawing and frame pacing. The headless backend
// (tests, tools, machines without a display) and the SDL2 + OpenGL window implement it.
class Backend {
 public:
  virtual ~Backend() = default;

  virtual std::string Name() const = 0;
  // Feeds this frame's input; false when the user asked to close the game.
  virtual bool PollInput(Input& input) = 0;
  // Draws the current frame (the engine's Render phase).
  virtual void Render(Engine& engine) = 0;
  // Waits as the backend's pacing needs and returns the real seconds this frame stands for.
  virtual float NextFrameSeconds() = 0;
};

}  // namespace engine
