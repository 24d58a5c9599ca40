#pragma once

// The nitro flags the bike and the camera read; the nitro key sets them when the nitro is switched on.
struct StateBike {
  static inline bool isNitroActive = false;
  static inline bool isNitroDown = false;
};
