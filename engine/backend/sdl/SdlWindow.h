#pragma once
#include <memory>
#include <string>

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

// A resizable SDL window with an OpenGL 3.3 core context.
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
  void Present() const;

 private:
  SdlWindow(SDL_Window* window, void* context) : window_(window), context_(context) {}
  SDL_Window* window_;
  void* context_;
};

}  // namespace engine
