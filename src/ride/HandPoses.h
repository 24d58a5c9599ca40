#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace engine {
class Animator;
}

// Moves a gloved hand between its rest on the grip and the poses its animator's flags call for.
// While a flag is on, its pose eases in over blendSeconds; once the flag is off it eases out again.
// A one-shot pose clears its own flag as soon as it is fully in, so each raise plays it once.
class HandPoses : public engine::ComponentOf<HandPoses> {
 public:
  struct Pose {
    std::string flag;
    engine::Vec3 turn;   // degrees added to the resting angles when fully in
    engine::Vec3 shift;  // added to the resting position when fully in
    bool oneShot = false;
    float weight = 0;  // how far the pose is in, 0..1
  };

  engine::Ref<engine::Animator> hand;
  std::vector<Pose> poses;
  float blendSeconds = 0.15f;

  void Awake() override;
  void LateUpdate() override;
  void Refs(engine::RefVisitor& visit) override { visit(hand); }

 private:
  engine::Vec3 restPosition_;
  engine::Quat restRotation_;
};
