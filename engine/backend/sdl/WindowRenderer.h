#pragma once
#include <memory>
#include <vector>

#include "engine/backend/sdl/GlFrameRenderer.h"
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/render/Bitmap.h"

namespace engine {

class Engine;

// Draws an engine's world into a window each frame and shows it. A software rasteriser shades a frame's pixels
// only once the frame is sent, and showing it waits for them; with the window's two contexts taking turns, a frame
// is sent when the next one begins and shown when that one is presented, so that each frame is drawn (its
// vertices shaded and its triangles sorted into tiles) while the rasteriser's threads shade the one before.
// With one context each frame is shown when it is presented.
class WindowRenderer {
 public:
  explicit WindowRenderer(SdlWindow& window);
  // Shows the last frame presented.
  ~WindowRenderer();
  WindowRenderer(const WindowRenderer&) = delete;
  WindowRenderer& operator=(const WindowRenderer&) = delete;

  bool valid() const;
  // Draws the next frame into the letterboxed picture.
  void Draw(Engine& engine);
  // The picture the last Draw made.
  Bitmap ReadPicture();
  // Shows the frame before the one drawn and sends the one drawn on its way.
  void Present();
  int lastDrawCalls() const { return renderers_[drawn_]->lastDrawCalls(); }

 private:
  // Shows the frame sent with the other context, if one waits.
  void ShowWaitingFrame();
  int Other(int k) const { return (k + 1) % static_cast<int>(renderers_.size()); }

  SdlWindow& window_;
  std::vector<std::unique_ptr<GlFrameRenderer>> renderers_;  // one for each context, made with it
  int current_ = 0;                                          // the context of the next frame
  int drawn_ = 0;                                            // the context of the last frame drawn
  bool waiting_ = false;                                     // a frame was sent with Other(current_)
  int width_ = 0, height_ = 0;                               // the window's when the last frame was drawn
};

}  // namespace engine
