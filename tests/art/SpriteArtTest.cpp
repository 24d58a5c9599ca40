/*
 * Registers the sprite art on a fresh engine and looks sprite names up in SpriteShapes, comparing
 * shape and rotation with a table. The table mixes exact names with prefixed and suffixed ones and
 * with words that merely hint at a shape, such as Tick for a check mark.
 */
#include <gtest/gtest.h>

#include "core/art/SpriteArt.h"
#include "engine/core/Engine.h"
#include "engine/render/SpriteShapes.h"
#include "engine/ui/SpriteLibrary.h"

using engine::SpriteShape;

TEST(SpriteArtTest, NamesDrawAsTheShapeTheyNameOrSuggest) {
  engine::Engine eng;
  SpriteArt::Register(eng);
  const auto& shapes = eng.Get<engine::SpriteShapes>();
  struct Case {
    const char* name;
    SpriteShape shape;
    // Quarter turns start from an arrow pointing right and run anticlockwise: left is 2 and down
    // is 3.
    int turns;
  };
  const Case cases[] = {
      {"Coin", SpriteShape::Coin, 0},         {"icon_coin", SpriteShape::Coin, 0},
      {"CashIcon", SpriteShape::Coin, 0},     {"imgGem", SpriteShape::Gem, 0},
      {"BtnPlay", SpriteShape::RoundedRect, 0}, {"StarOn", SpriteShape::Star, 0},
      {"LockIcon", SpriteShape::Lock, 0},     {"ArrowLeft", SpriteShape::Arrow, 2},
      {"arrow_left_small", SpriteShape::Arrow, 2}, {"ArrowDown", SpriteShape::Arrow, 3},
      {"LoadingBar", SpriteShape::RoundedRect, 0}, {"Tick", SpriteShape::Check, 0},
      {"spinner", SpriteShape::Spinner, 0},   {"icon_info", SpriteShape::Circle, 0},
      {"btn_arrow_right", SpriteShape::Arrow, 0}, {"btn_arrow_left", SpriteShape::Arrow, 2},
      {"Background", SpriteShape::Rect, 0},   {"", SpriteShape::Rect, 0},
  };
  for (const Case& c : cases) {
    engine::SpriteStyle style = shapes.Find(c.name);
    EXPECT_EQ(style.shape, c.shape) << c.name;
    EXPECT_EQ(style.quarterTurns, c.turns) << c.name;
  }
  EXPECT_TRUE(eng.Get<engine::SpriteLibrary>().SizeOf("Coin"));
  // icon_coin finds the coin shape through its name, yet has no size of its own in the library.
  EXPECT_FALSE(eng.Get<engine::SpriteLibrary>().SizeOf("icon_coin"));
}
