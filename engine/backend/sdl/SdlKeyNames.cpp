/*
 * Turns SDL key codes into the game's key names, by arithmetic for letters and digits and by a
 * table for the rest.
 */
#include "engine/backend/sdl/SdlKeyNames.h"

#include <SDL.h>

namespace engine {

std::string SdlKeyName(int key) {
  // SDL's letter and digit codes run in sequence: SDLK_c is 2 past SDLK_a and gives "C", SDLK_7
  // gives "Alpha7".
  if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
  if (key >= SDLK_0 && key <= SDLK_9) return "Alpha" + std::string(1, static_cast<char>('0' + (key - SDLK_0)));
  switch (key) {
    case SDLK_ESCAPE: return "Escape";
    case SDLK_SPACE: return "Space";
    case SDLK_RETURN: return "Return";
    case SDLK_LEFT: return "LeftArrow";
    case SDLK_RIGHT: return "RightArrow";
    case SDLK_UP: return "UpArrow";
    case SDLK_DOWN: return "DownArrow";
    case SDLK_LSHIFT: return "LeftShift";
    case SDLK_RSHIFT: return "RightShift";
    case SDLK_BACKSPACE: return "Backspace";
    case SDLK_TAB: return "Tab";
    default: return "";
  }
}

}  // namespace engine
