/*
 * Asks the X server itself for one pixel through the window's native handle, so tests check what
 * is displayed and not what the renderer holds.
 */
#include "ShownPixel.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

engine::Color ShownPixel(const engine::SdlWindow& window, int x, int y) {
  const engine::Color unknown{-1, -1, -1};
  SDL_SysWMinfo info;
  // SDL needs the version set before it fills info.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window.handle(), &info) || info.subsystem != SDL_SYSWM_X11) return unknown;
  XImage* image = XGetImage(info.info.x11.display, info.info.x11.window, x, y, 1, 1, AllPlanes, ZPixmap);
  if (!image) return unknown;
  unsigned long pixel = XGetPixel(image, 0, 0);
  XDestroyImage(image);
  return {static_cast<float>((pixel >> 16) & 255) / 255, static_cast<float>((pixel >> 8) & 255) / 255,
          static_cast<float>(pixel & 255) / 255};
}
