/*
 * Checks the two steps that turn a keyboard into the game's input: SDL key codes become key names,
 * and held arrow keys become a sideways tilt that KeyboardTilt writes into Input's acceleration on
 * each Update.
 */
#ifdef ORVANE_HAVE_WINDOW
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backend/sdl/KeyboardTilt.h"
#include "engine/backend/sdl/SdlKeyNames.h"
#include "engine/core/Input.h"

TEST(SdlKeyNameTest, NamesTheKeysTheGameReads) {
  struct Case {
    int key;
    const char* name;
  };
  // A key with no name gives an empty string, as F7 does.
  const Case cases[] = {{SDLK_w, "W"},          {SDLK_a, "A"},         {SDLK_q, "Q"},
                        {SDLK_ESCAPE, "Escape"}, {SDLK_LEFT, "LeftArrow"}, {SDLK_RIGHT, "RightArrow"},
                        {SDLK_SPACE, "Space"},   {SDLK_3, "Alpha3"},     {SDLK_F7, ""}};
  for (const Case& c : cases) EXPECT_EQ(engine::SdlKeyName(c.key), c.name) << c.key;
}

TEST(KeyboardTiltTest, HeldArrowsTiltSmoothlyAndLetGoLevelsOut) {
  engine::Input input;
  engine::KeyboardTilt tilt;
  input.PressKey("RightArrow");
  tilt.Update(input, 0.1f);
  EXPECT_NEAR(input.Acceleration().x, 0.2f, 1e-6f);  // halfway after 0.1 s
  EXPECT_EQ(input.Acceleration().z, -1);             // lying flat otherwise
  tilt.Update(input, 0.5f);
  EXPECT_NEAR(input.Acceleration().x, engine::KeyboardTilt::kFullTilt, 1e-6f);
  input.PressKey("LeftArrow");  // both held: level
  // The tilt moves towards level at 2 per second instead of jumping, so 0.1 s takes it from 0.4 to
  // 0.2.
  tilt.Update(input, 0.1f);
  EXPECT_NEAR(input.Acceleration().x, 0.2f, 1e-6f);
  input.ReleaseKey("RightArrow");
  tilt.Update(input, 1);
  EXPECT_NEAR(input.Acceleration().x, -engine::KeyboardTilt::kFullTilt, 1e-6f);
  input.ReleaseKey("LeftArrow");
  tilt.Update(input, 1);
  EXPECT_EQ(input.Acceleration().x, 0);
}
#endif
