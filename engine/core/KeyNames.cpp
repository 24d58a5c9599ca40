/*
 * Matches a key name by its exact, case-sensitive spelling.
 */
#include "engine/core/KeyNames.h"

#include <algorithm>
#include <array>

namespace engine {

bool IsKeyName(std::string_view name) {
  if (name.size() == 1) return name[0] >= 'A' && name[0] <= 'Z';
  // Six characters leave room for one digit after the prefix: "Alpha7" passes, "Alpha10" does not.
  if (name.size() == 6 && name.starts_with("Alpha")) return name[5] >= '0' && name[5] <= '9';
  static constexpr std::array<std::string_view, 11> kNamed = {
      "Escape", "Space", "Return", "LeftArrow", "RightArrow", "UpArrow",
      "DownArrow", "LeftShift", "RightShift", "Backspace", "Tab"};
  return std::ranges::find(kNamed, name) != kNamed.end();
}

}  // namespace engine
