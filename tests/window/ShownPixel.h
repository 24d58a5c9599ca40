#pragma once
#include "engine/backend/sdl/SdlWindow.h"
#include "engine/math/Color.h"

// The colour the X server shows at pixel (x, y) of the window, from the top left; -1s where it cannot tell.
engine::Color ShownPixel(const engine::SdlWindow& window, int x, int y);
