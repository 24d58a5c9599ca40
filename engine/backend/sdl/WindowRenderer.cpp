#include "engine/backend/sdl/WindowRenderer.h"

#include <epoxy/gl.h>

#include <algorithm>

namespace engine {

WindowRenderer::WindowRenderer(SdlWindow& window) : window_(window) {
  for (int k = 0; k < window.contextCount(); ++k) {
    window.MakeCurrent(k);
    renderers_.push_back(std::make_unique<GlFrameRenderer>(window));
  }
  window.MakeCurrent(current_);
}

WindowRenderer::~WindowRenderer() {
  ShowWaitingFrame();
  for (size_t k = 0; k < renderers_.size(); ++k) {
    window_.MakeCurrent(static_cast<int>(k));
    renderers_[k].reset();
  }
  window_.MakeCurrent(0);
}

bool WindowRenderer::valid() const {
  return std::all_of(renderers_.begin(), renderers_.end(), [](const auto& r) { return r->valid(); });
}

void WindowRenderer::Draw(Engine& engine) {
  // A new size of the window is taken up by whichever context draws next: the frame waiting is shown first.
  int width = window_.width(), height = window_.height();
  if (width != width_ || height != height_) ShowWaitingFrame();
  width_ = width;
  height_ = height;
  window_.MakeCurrent(current_);
  renderers_[current_]->Draw(engine);
  drawn_ = current_;
}

Bitmap WindowRenderer::ReadPicture() {
  // The frame before is shaded into the same picture: it goes first.
  ShowWaitingFrame();
  window_.MakeCurrent(current_);
  return window_.ReadPicture();
}

void WindowRenderer::Present() {
  if (renderers_.size() == 1) {
    window_.Present();
    return;
  }
  // The frame before must be shown before this one's pixels are shaded over it.
  ShowWaitingFrame();
  window_.MakeCurrent(current_);
  glFlush();
  waiting_ = true;
  current_ = Other(current_);
}

void WindowRenderer::ShowWaitingFrame() {
  if (!waiting_) return;
  window_.MakeCurrent(Other(current_));
  window_.Present();
  waiting_ = false;
}

}  // namespace engine
