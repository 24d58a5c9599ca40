/*
 * Drives the SDL backend with queued SDL events, a short frame loop and an open that has to fail.
 * The fixture opens hidden windows on the virtual display it inherits and holds the engine the
 * backend works on. Events are pushed first and reach the engine's input when PollInput runs. The
 * last test stands outside the fixture, as it needs a display that cannot be reached.
 */
#ifdef ORVANE_HAVE_WINDOW
#include <SDL.h>
#include <unistd.h>

#include <filesystem>

#include "PngDecode.h"
#include "StandInRace.h"
#include "WindowTest.h"
#include "engine/backend/FrameLoop.h"
#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Engine.h"

namespace {

class SdlBackendTest : public WindowTest {
 protected:
  std::unique_ptr<engine::SdlBackend> Open(engine::SdlBackendOptions options = {}) {
    // Overrides what the caller set: without vsync, frames are paced by the target rate and not by
    // the display's refresh.
    options.window.visible = false;
    options.window.vsync = false;
    return engine::SdlBackend::Open(eng, std::move(options));
  }

  static void Push(SDL_Event event) { SDL_PushEvent(&event); }
  static SDL_Event Mouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x, e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT, e.button.x = x, e.button.y = y;
    }
    return e;
  }
  static SDL_Event Key(Uint32 type, SDL_Keycode key) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    return e;
  }

  engine::Engine eng;
};

}  // namespace

TEST_F(SdlBackendTest, TheMouseIsOneFingerOnTheCanvasAndKeysKeepTheirNames) {
  auto backend = Open();
  ASSERT_TRUE(backend);
  engine::Input& input = eng.input();
  // Canvas units are 1.5 times window pixels here, and y is turned to point up: 640 * 1.5 = 960
  // and (720 - 360) * 1.5 = 540.
  Push(Mouse(SDL_MOUSEBUTTONDOWN, 640, 360));  // window centre
  Push(Key(SDL_KEYDOWN, SDLK_ESCAPE));
  ASSERT_TRUE(backend->PollInput(input));
  EXPECT_TRUE(input.PointerHeld());
  EXPECT_EQ(input.PointerPosition(), engine::Vec2(960, 540));
  EXPECT_TRUE(input.GetKeyDown("Escape"));
  // Ends the frame, so the release below falls in a frame of its own.
  input.EndFrame();
  Push(Mouse(SDL_MOUSEMOTION, 0, 720));  // bottom left corner
  Push(Mouse(SDL_MOUSEBUTTONUP, 0, 720));
  Push(Key(SDL_KEYUP, SDLK_ESCAPE));
  ASSERT_TRUE(backend->PollInput(input));
  EXPECT_FALSE(input.PointerHeld());
  EXPECT_TRUE(input.PointerReleasedThisFrame());
  EXPECT_EQ(input.PointerPosition(), engine::Vec2(0, 0));
  EXPECT_TRUE(input.GetKeyUp("Escape"));
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  Push(quit);
  EXPECT_FALSE(backend->PollInput(input));
}

TEST_F(SdlBackendTest, WritesTheScreenshotsDueAndPacesFramesToTheTargetRate) {
  auto dir = std::filesystem::temp_directory_path() / ("orvane_backend_test_" + std::to_string(::getpid()));
  std::filesystem::remove_all(dir);
  StandInRace::Load("city_night", 10);
  engine::SdlBackendOptions options;
  options.screenshots.Add({0.25, (dir / "early.png").string()});
  options.screenshots.Add({99, (dir / "never.png").string()});
  options.stats = true;
  auto backend = Open(std::move(options));
  ASSERT_TRUE(backend);
  eng.time().targetFrameRate = 30;
  engine::LogCapture log;
  engine::FrameLoop(eng, *backend).Run(0.5);
  engine::Bitmap shot = ReadPng(dir / "early.png");
  EXPECT_EQ(shot.width(), 1280);
  EXPECT_EQ(shot.height(), 720);
  EXPECT_FALSE(std::filesystem::exists(dir / "never.png"));
  EXPECT_TRUE(log.Contains("[Screenshot] " + (dir / "early.png").string()));
  // Frames wait for their turn at 30 a second (a slow machine may make fewer).
  EXPECT_GE(eng.time().frameCount, 2);
  // Half a second at 30 a second is 15 frames, with one to spare.
  EXPECT_LE(eng.time().frameCount, 16);
  // The stats are looked for once the backend is destroyed, while log still captures.
  backend.reset();
  EXPECT_TRUE(log.Contains("[Stats] "));
  std::filesystem::remove_all(dir);
}

TEST(SdlBackendNoDisplayTest, WithoutADisplayItSaysSoOnceAndOpensNothing) {
  const char* previous = std::getenv("DISPLAY");
  // Copied, as setenv may invalidate what getenv returned.
  std::string saved = previous ? previous : "";
  setenv("DISPLAY", ":7777", 1);  // no server there
  engine::Engine eng;
  engine::LogCapture log;
  auto backend = engine::SdlBackend::Open(eng, {});
  EXPECT_FALSE(backend);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains("[Window] Running without a window"));
  // The environment belongs to the whole process, so it is put back for later tests; a variable
  // that was unset is removed, not left empty.
  if (previous) {
    setenv("DISPLAY", saved.c_str(), 1);
  } else {
    unsetenv("DISPLAY");
  }
}
#endif
