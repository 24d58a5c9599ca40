#pragma once

// The object tag names of a ride.
struct Tag {
  static constexpr const char* PlayerTag = "Player";
  static constexpr const char* BotTag = "Bot";
  static constexpr const char* PartPointTag = "PartPoint";
};
