/*
 * Connects a running engine to an SDL desktop window. Open builds the window and its renderer
 * first and only then plugs sound and the link opener into the engine's services. After that,
 * PollInput feeds SDL events into Input, Render draws and shows a frame, and NextFrameSeconds
 * waits out the rest of it and returns the time that passed. The engine is held by reference and
 * used in the destructor, so it must outlive the backend.
 */
#include "engine/backend/sdl/SdlBackend.h"

#include <SDL.h>

#include <thread>

#include "engine/audio/AudioSystem.h"
#include "engine/backend/sdl/OpenAlOutput.h"
#include "engine/backend/sdl/SdlKeyNames.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/WebBrowser.h"
#include "engine/render/PngWriter.h"
#include "engine/ui/EventSystem.h"

namespace engine {

std::unique_ptr<SdlBackend> SdlBackend::Open(Engine& engine, SdlBackendOptions options) {
  std::string failure;
  auto window = SdlWindow::Open(options.window, &failure);
  if (!window) {
    Log::Warning("[Window] Running without a window (" + failure + ")");
    return nullptr;
  }
  auto backend = std::unique_ptr<SdlBackend>(new SdlBackend(engine, std::move(window), std::move(options)));
  if (!backend->renderer_.valid()) {
    Log::Warning("[Window] Running without a window (the shaders do not build on this OpenGL)");
    return nullptr;
  }
  // Reached only once the window and the shaders work, so a failed Open leaves the audio output as
  // it was.
  if (auto sound = OpenAlOutput::Open()) engine.Get<AudioSystem>().SetOutput(std::move(sound));
  engine.Get<WebBrowser>().SetOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  return backend;
}

// The header declares window_ before renderer_, so the window exists when the renderer is built on
// it and still exists when the renderer is destroyed.
SdlBackend::SdlBackend(Engine& engine, std::unique_ptr<SdlWindow> window, SdlBackendOptions options)
    : engine_(engine), window_(std::move(window)), renderer_(*window_), options_(std::move(options)) {}

SdlBackend::~SdlBackend() {
  engine_.Get<WebBrowser>().SetOpener({});
  if (options_.stats) Log::Info(stats_.Summary());
}

bool SdlBackend::PollInput(Input& input) {
  SDL_Event event;
  bool open = true;
  // A quit event does not end the loop: the events queued behind it still reach input.
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) open = false;
    HandleEvent(event, input);
  }
  tilt_.Update(input, engine_.time().unscaledDeltaTime);
  return open;
}

void SdlBackend::HandleEvent(const SDL_Event& event, Input& input) {
  int w = 0, h = 0;
  SDL_GetWindowSize(window_->handle(), &w, &h);
  Letterbox box(w, h);  // mouse positions come in window points, not drawable pixels
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerDown(box.ToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.PointerUp(box.ToCanvas(event.button.x, event.button.y));
      break;
    case SDL_MOUSEMOTION:
      input.PointerMove(box.ToCanvas(event.motion.x, event.motion.y));
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped, so a held key gives one PressKey.
      if (event.key.repeat) break;
      std::string name = SdlKeyName(event.key.keysym.sym);
      if (name.empty()) break;
      if (event.type == SDL_KEYDOWN) {
        input.PressKey(name);
      } else {
        input.ReleaseKey(name);
      }
      break;
    }
    case SDL_TEXTINPUT:
      engine_.Get<EventSystem>().TypeText(event.text.text);
      break;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) engine_.SetApplicationPaused(true);
      if (event.window.event == SDL_WINDOWEVENT_RESTORED) engine_.SetApplicationPaused(false);
      break;
    default:
      break;
  }
}

void SdlBackend::Render(Engine& engine) {
  renderer_.Draw(engine);
  // Must come before Present, since the back buffer's contents are undefined after a swap.
  // Unscaled time keeps the schedule moving when the time scale is 0.
  TakeScreenshots(engine.time().unscaledTime);
  renderer_.Present();
}

void SdlBackend::TakeScreenshots(double now) {
  for (const std::string& path : options_.screenshots.TakeDue(now)) {
    if (PngWriter::Write(renderer_.ReadPicture(), path)) Log::Info("[Screenshot] " + path);
  }
}

float SdlBackend::NextFrameSeconds() {
  Clock::time_point now = Clock::now();
  if (firstFrame_) {
    firstFrame_ = false;
    frameStart_ = now;
    return 1.0f / 60.0f;
  }
  // Added before the sleep below, so the figures show the time a frame took without its pacing.
  stats_.Add(std::chrono::duration<double>(now - frameStart_).count());
  int rate = engine_.time().targetFrameRate;
  if (rate > 0) {
    // At a rate of 50 a frame is due 20 ms after its start: one done in 5 ms sleeps about 15, one
    // that took 30 does not sleep and returns 0.03. A rate of 0 or less means no pacing.
    auto due = frameStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate));
    if (now < due) std::this_thread::sleep_until(due);
    now = Clock::now();
  }
  float seconds = std::chrono::duration<float>(now - frameStart_).count();
  // Starts from the time measured, not from due, so an overslept or late frame is counted once and
  // not caught up later.
  frameStart_ = now;
  return seconds;
}

}  // namespace engine
