/*
 * Gives each star image the lit or the dim sprite by its index, so SetStars(2) on three images
 * lights indices 0 and 1.
 */
#include "screens/Stars.h"

namespace Orvane {

void Stars::SetStars(int stars) {
  for (size_t i = 0; i < star.size(); ++i) {
    if (engine::Image* image = star[i].Get()) image->sprite = static_cast<int>(i) < stars ? starOn : starOff;
  }
}

}  // namespace Orvane
