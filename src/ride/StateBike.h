#pragma once

// The nitro flags the bike and the camera read; nothing sets them.
struct StateBike {
  static inline bool isNitroActive = false;
  static inline bool isNitroDown = false;
};
