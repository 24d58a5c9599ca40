#pragma once
#include <string>

namespace engine {

// The game's name of a keyboard key from its SDL key code (see engine/core/KeyNames.h); empty for
// keys the game has no name for.
std::string SdlKeyName(int sdlKeycode);

}  // namespace engine
