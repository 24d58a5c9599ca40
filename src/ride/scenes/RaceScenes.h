#pragma once
#include <array>

namespace Orvane {

// The race scenes: one for each map (highway, desert, city, winter) and time of day (day, sunset, night).
inline constexpr std::array<const char*, 12> kRaceScenes = {
    "highway_day", "highway_sunset", "highway_night", "desert_day", "desert_sunset", "desert_night",
    "city_day",    "city_sunset",    "city_night",    "winter_day", "winter_sunset", "winter_night"};

}  // namespace Orvane
