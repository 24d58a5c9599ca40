#pragma once

namespace engine {
class Scene;
}

namespace Orvane {

// Builds "2_GarageScene": the showroom with the lit bike stand, the garage manager that puts the
// current bike on the stand, and the orbit camera with its home and upgrade poses.
class GarageSceneBuilder {
 public:
  static constexpr float kOrbitDistance = 5;
  static constexpr float kHomePitch = 12;
  static constexpr float kHomeYaw = 15;
  // The stand turns the bike's nose towards the home view, a little to its right.
  static constexpr float kStandYaw = 230;

  static void Build(engine::Scene& scene);
};

}  // namespace Orvane
