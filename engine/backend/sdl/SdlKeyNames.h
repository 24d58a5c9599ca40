#pragma once
#include <string>

namespace engine {

// The game's name of a keyboard key from its SDL key code: "A".."Z", "Alpha0".."Alpha9",
// "Escape", "Space", "Return", "LeftArrow", "RightArrow", "UpArrow", "DownArrow", "LeftShift",
// "RightShift", "Backspace", "Tab"; empty for keys the game has no name for.
std::string SdlKeyName(int sdlKeycode);

}  // namespace engine
