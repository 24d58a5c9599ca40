#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace Orvane {

// HTML colour strings: "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA" (alpha 1 when not given).
class HtmlColor {
 public:
  // Never throws: anything else gives no colour.
  static std::optional<engine::Color> TryParse(std::string_view text);
  // "#RRGGBB" (upper-case digits).
  static std::string ToHtmlStringRGB(const engine::Color& color);
  // "#RRGGBBAA".
  static std::string ToHtmlStringRGBA(const engine::Color& color);
};

}  // namespace Orvane
