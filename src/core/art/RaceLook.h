#pragma once
#include <optional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vec3.h"
#include "engine/render/Atmosphere.h"

namespace engine {
class GameObject;
}

// The four roadside sceneries and three times of day of the race scenes.
enum class Scenery { Highway, Desert, City, Winter };
enum class DayTime { Day, Sunset, Night };

// How a race scene looks: its sky, fog, sun and whether its lamps burn.
class RaceLook {
 public:
  RaceLook(Scenery scenery, DayTime time);
  // From a race scene name such as "desert_night"; nothing for other names.
  static std::optional<RaceLook> ForScene(const std::string& sceneName);

  Scenery scenery() const { return scenery_; }
  DayTime time() const { return time_; }
  const engine::Atmosphere& atmosphere() const { return atmosphere_; }
  engine::Color sunColor() const { return sunColor_; }
  float sunIntensity() const { return sunIntensity_; }
  // Sun pitch and yaw in degrees (the light shines along the rotated +z).
  engine::Vec3 sunAngles() const { return sunAngles_; }
  bool lampsLit() const { return time_ == DayTime::Night; }
  // Window and lamp glass: dull by day, glowing at night.
  engine::Color glowColor() const;

  // Adds the scene's "RenderSettings" and "Sun" objects at the root of the active scene.
  void Build() const;

 private:
  Scenery scenery_;
  DayTime time_;
  engine::Atmosphere atmosphere_;
  engine::Color sunColor_;
  float sunIntensity_ = 1;
  engine::Vec3 sunAngles_;
};
