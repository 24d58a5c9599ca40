/*
 * Maps the exact lower-case name of a fill mode to its value; unknown text gives nullopt, not a
 * default.
 */
#include "platform/ads/AdTypes.h"

namespace platform {

std::optional<AdFillMode> ParseAdFillMode(const std::string& text) {
  if (text == "fill") return AdFillMode::Fill;
  if (text == "nofill") return AdFillMode::NoFill;
  if (text == "silent") return AdFillMode::Silent;
  if (text == "slow") return AdFillMode::Slow;
  return std::nullopt;
}

}  // namespace platform
