#include "engine/backend/sdl/SdlWindow.h"

#include <SDL.h>
#include <epoxy/gl.h>

#include <cstdlib>

#include "engine/backend/sdl/ForeignAllocations.h"

namespace engine {
namespace {

// A second context for the window that keeps its work unsent when let go, or null where the driver gives none
// such. Leaves no context or the second current.
void* SecondContext(SDL_Window* window, bool vsync) {
  SDL_GLContext second = SDL_GL_CreateContext(window);
  if (!second) return nullptr;
  GLint release = GL_CONTEXT_RELEASE_BEHAVIOR_FLUSH;
  if (epoxy_has_gl_extension("GL_KHR_context_flush_control")) glGetIntegerv(GL_CONTEXT_RELEASE_BEHAVIOR, &release);
  if (release != GL_NONE) {
    SDL_GL_DeleteContext(second);
    return nullptr;
  }
  SDL_GL_SetSwapInterval(vsync ? 1 : 0);
  return second;
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string* failure) {
  ForeignAllocations foreign;
  auto fail = [failure](const std::string& reason) {
    if (failure) *failure = reason;
  };
  // A desktop's own display only: SDL's fallbacks draw where nobody sees it. SDL_VIDEODRIVER
  // in the environment still decides when set.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11",
                          SDL_HINT_DEFAULT);
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    fail(std::string("no display: ") + SDL_GetError());
    return nullptr;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  // A context let go keeps what was drawn with it unsent, so the window's two can take turns (see WindowRenderer).
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_RELEASE_BEHAVIOR, SDL_GL_CONTEXT_RELEASE_BEHAVIOR_NONE);
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                 (options.visible ? SDL_WINDOW_SHOWN : SDL_WINDOW_HIDDEN);
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, flags);
  if (!window) {
    fail(std::string("no window: ") + SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    // Where contexts that keep their work when let go are not to be had, the window draws with one.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RELEASE_BEHAVIOR, SDL_GL_CONTEXT_RELEASE_BEHAVIOR_FLUSH);
    context = SDL_GL_CreateContext(window);
  }
  if (!context || epoxy_gl_version() < 33) {
    fail(std::string("no OpenGL 3.3: ") + (context ? "the driver is older" : SDL_GetError()));
    if (context) SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  SDL_GL_SetSwapInterval(options.vsync ? 1 : 0);
  std::vector<void*> contexts{context};
  if (void* second = SecondContext(window, options.vsync)) contexts.push_back(second);
  SDL_GL_MakeCurrent(window, context);
  SDL_StartTextInput();  // typed text arrives as text events for the focused input field
  return std::unique_ptr<SdlWindow>(new SdlWindow(window, std::move(contexts)));
}

SdlWindow::~SdlWindow() {
  ForeignAllocations foreign;
  SDL_GL_MakeCurrent(window_, nullptr);
  for (void* context : contexts_) SDL_GL_DeleteContext(context);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int SdlWindow::width() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return w;
}

int SdlWindow::height() const {
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  return h;
}

void SdlWindow::BeginFrame(const Color& background) const {
  Letterbox box = letterbox();
  bool bars = box.width() != width() || box.height() != height();
  glViewport(0, 0, width(), height());
  if (bars) {
    glClearColor(0, 0, 0, 1);
  } else {
    glClearColor(background.r, background.g, background.b, 1);
  }
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (bars) {
    glEnable(GL_SCISSOR_TEST);
    glScissor(box.x(), box.bottom(), box.width(), box.height());
    glClearColor(background.r, background.g, background.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    glDisable(GL_SCISSOR_TEST);
  }
  glViewport(box.x(), box.bottom(), box.width(), box.height());
}

Bitmap SdlWindow::ReadPicture() const {
  Letterbox box = letterbox();
  Bitmap image(box.width(), box.height());
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(box.x(), box.bottom(), box.width(), box.height(), GL_RGBA, GL_UNSIGNED_BYTE, image.data());
  image.FlipRows();
  for (int i = 0; i < image.width() * image.height(); ++i) image.data()[i * 4 + 3] = 255;
  return image;
}

void SdlWindow::Present() const {
  ForeignAllocations foreign;
  SDL_GL_SwapWindow(window_);
}

void SdlWindow::MakeCurrent(int k) const {
  ForeignAllocations foreign;
  SDL_GL_MakeCurrent(window_, contexts_[k]);
}

}  // namespace engine
