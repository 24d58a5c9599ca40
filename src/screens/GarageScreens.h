#pragma once
#include <vector>

#include "engine/ui/Image.h"

namespace Orvane {

struct BikeModel;

// What the garage screens share: the star row of a bike and the way back to the main menu.
class GarageScreens {
 public:
  // Stars below the count are lit in the colour, the others hidden and reset to white.
  static void ShowStars(const std::vector<engine::Ref<engine::Image>>& stars, int count, const char* litColor);
  // The main menu over everything but the top bar, the top bar, the menu's "MainBack" and the
  // stand bike back in its bought paint.
  static void BackToMenu();
};

}  // namespace Orvane
