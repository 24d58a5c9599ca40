#pragma once
#include <string_view>

namespace engine {

// The names the game gives keyboard keys: "A".."Z", "Alpha0".."Alpha9", "Escape", "Space",
// "Return", "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "LeftShift", "RightShift",
// "Backspace", "Tab". Input sources (the window, input scripts) speak of keys by these names.
bool IsKeyName(std::string_view name);

}  // namespace engine
