#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Letterbox.h"

struct SDL_Window;

namespace engine {

struct WindowOptions {
  int width = 1280;
  int height = 720;
  std::string title;
  bool visible = true;
  bool vsync = true;
};

// A resizable SDL window with an OpenGL 3.3 core context, and a second one where the driver lets contexts keep
// their work unsent when let go, so that two can take turns at drawing frames (WindowRenderer).
class SdlWindow {
 public:
  // Null when there is no display or no OpenGL 3.3; failure then says why.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string* failure = nullptr);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* handle() const { return window_; }
  // The drawable size in pixels.
  int width() const;
  int height() const;
  Letterbox letterbox() const { return Letterbox(width(), height()); }
  // Fills the letterboxed picture with background and the bars beside it black, clears the depth
  // and makes the picture the drawing area.
  void BeginFrame(const Color& background) const;
  // The picture drawn so far in this frame (the letterboxed part of the window).
  Bitmap ReadPicture() const;
  // Shows the frame drawn with the current context.
  void Present() const;

  int contextCount() const { return static_cast<int>(contexts_.size()); }
  // Makes context k (0 is the one current after Open) current.
  void MakeCurrent(int k) const;

 private:
  SdlWindow(SDL_Window* window, std::vector<void*> contexts) : window_(window), contexts_(std::move(contexts)) {}
  SDL_Window* window_;
  std::vector<void*> contexts_;
};

}  // namespace engine
