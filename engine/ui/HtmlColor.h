#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace engine {

// Colours written as text: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a colour name ("red",
// "orange", "grey"...). Parsing never throws: text that is not a colour gives nothing.
class HtmlColor {
 public:
  static std::optional<Color> Parse(std::string_view text);
  // "RRGGBB" and "RRGGBBAA", upper case, without the '#'.
  static std::string ToHexRGB(const Color& color);
  static std::string ToHexRGBA(const Color& color);
};

}  // namespace engine
