/*
 * Lays weighted poses over the hand's resting place. Awake stores that rest, and LateUpdate
 * rebuilds position and rotation from it, so offsets do not pile up from frame to frame. Poses may
 * overlap, as their shares are summed first.
 */
#include "ride/HandPoses.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Animator.h"

void HandPoses::Awake() {
  restPosition_ = transform().localPosition;
  restRotation_ = transform().localRotation;
}

void HandPoses::LateUpdate() {
  engine::Animator* animator = hand.Get();
  if (!animator) return;
  // The floor keeps a blend time of 0 from dividing by zero. At 0.15 s, a 0.03 s frame moves a
  // weight by 0.2.
  float step = engine::Time::deltaTime() / std::max(blendSeconds, 0.001f);
  engine::Vec3 turn;
  engine::Vec3 shift;
  for (Pose& pose : poses) {
    bool on = animator->GetBool(pose.flag);
    pose.weight = engine::Mathf::MoveTowards(pose.weight, on ? 1.0f : 0.0f, step);
    // The pose is still fully in for this frame; its weight starts back on the next.
    if (pose.oneShot && on && pose.weight == 1) animator->SetBool(pose.flag, false);
    float eased = engine::EaseValue(engine::Ease::InOutSine, pose.weight);
    turn += pose.turn * eased;
    shift += pose.shift * eased;
  }
  transform().localPosition = restPosition_ + shift;
  transform().localRotation = restRotation_ * engine::Quat::Euler(turn);
}
