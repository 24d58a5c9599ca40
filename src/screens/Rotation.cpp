/*
 * Turns pointer movement into a yaw and pitch velocity, adds that to the orbit angles x and y, and
 * eases the camera toward the matching pose around target. LateUpdate runs these steps in a fixed
 * order: read the drag, move the angles, follow, fade the menus. The flights started by
 * ChangCamCus are tweens on the same transform. While isBlockDrag is set LateUpdate does nothing,
 * which leaves the transform to them.
 */
#include "screens/Rotation.h"

#include <algorithm>

#include "core/ui/TouchBlocker.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/tween/TweenManager.h"
#include "screens/MenuMainUI.h"
#include "screens/UITop.h"

namespace Orvane {

namespace {

// The share of the remaining way to cover this frame. Rate 10 with dt 0.016 gives 0.16; a slow
// frame of 0.2 s would give 2 and is cut to 1, so a lerp lands on its goal instead of
// overshooting.
float Fraction(float rate, float dt) { return std::clamp(rate * dt, 0.0f, 1.0f); }

// Euler angles come in 0..360; a pitch reads better signed.
float Signed(float degrees) { return degrees > 180 ? degrees - 360 : degrees; }

}  // namespace

void Rotation::Awake() {
  Singleton<Rotation>::Awake();
  // An object that did not become the singleton skips the set-up.
  if (!IsInstance()) return;
  if (!target) {
    SetEnabled(false);
    return;
  }
  engine::Vec3 angles = transform().eulerAngles();
  x = angles.y;
  // A camera at 350 degrees becomes -10, inside the default limits of -20..80; unsigned, the clamp
  // in LateUpdate would throw it to 80.
  y = Signed(angles.x);
  UIManager* ui = UIManager::Instance();
  if (!menuMainCanvasGroup && ui) {
    if (auto* menu = ui->GetUI<MenuMainUI>()) menuMainCanvasGroup = menu->GetComponent<engine::CanvasGroup>();
  }
  if (!topCanvasGroup && ui) {
    if (auto* top = ui->GetUI<UITop>()) topCanvasGroup = top->GetComponent<engine::CanvasGroup>();
  }
}

void Rotation::LateUpdate() {
  if (!target || isBlockDrag) return;
  const float dt = engine::Time::deltaTime();
  ReadDrag(dt);
  x += xVelocity * dt * velocitySpeed;
  // ReadDrag negates the vertical velocity and this subtracts it, so a positive pointer y movement
  // raises the pitch. Yaw has no limit.
  y = std::clamp(y - yVelocity * dt * velocitySpeed, yMinLimit, yMaxLimit);
  Follow(dt);
  FadeMenu(dt);
}

void Rotation::ReadDrag(float dt) {
  const engine::Input& input = engine::Engine::Current().input();
  const engine::Vec2 pointer = input.PointerPosition();
  const engine::Vec2 axis = (pointer - lastPointer_) * kPointerAxisPerUnit;
  // Stored before the early returns, so the frame after a press measures from the press position.
  lastPointer_ = pointer;
  if (input.PointerPressedThisFrame()) {
    dragStartPos = pointer;
    isDragging = false;
    return;
  }
  // The velocity is kept on release; the following frames let it fade as the spin's inertia.
  if (input.PointerReleasedThisFrame()) {
    isDragging = false;
    return;
  }
  const bool held = input.PointerHeld() && !TouchBlocker::IsScrolling;
  // Pointer travel must exceed dragThreshold before a press counts as a drag, so a tap with a
  // little jitter doesn't turn the camera.
  if (held && !isDragging && (pointer - dragStartPos).Length() > dragThreshold) isDragging = true;
  if (held && isDragging) {
    xVelocity = axis.x * xSpeed;
    yVelocity = -axis.y * ySpeed;
    return;
  }
  // With damping 5 and dt 0.02 a tenth of the velocity goes each frame. This also runs while the
  // pointer is held below the threshold or something is scrolling.
  const float decay = Fraction(inertiaDamping, dt);
  xVelocity = engine::Mathf::Lerp(xVelocity, 0, decay);
  yVelocity = engine::Mathf::Lerp(yVelocity, 0, decay);
}

void Rotation::Follow(float dt) {
  const engine::Quat wanted = engine::Quat::Euler(y, x, 0);
  // Stepping back along the wanted view direction keeps target in the centre at the given
  // distance.
  const engine::Vec3 position = target->transform().position() + wanted * engine::Vec3{0, 0, -distance};
  const float t = Fraction(speedCam, dt);
  transform().SetRotation(engine::Quat::Slerp(transform().rotation(), wanted, t));
  transform().SetPosition(engine::Vec3::Lerp(transform().position(), position, t));
}

void Rotation::FadeMenu(float dt) const {
  const float wanted = isDragging ? 0.0f : 1.0f;
  const float t = Fraction(alphaSpeed, dt);
  for (const auto& group : {menuMainCanvasGroup, topCanvasGroup}) {
    if (group) group->alpha = engine::Mathf::Lerp(group->alpha, wanted, t);
  }
}

void Rotation::FlyHome() {
  Rotation* camera = Instance();
  if (!camera) return;
  camera->isBlockDrag = false;
  camera->ChangCamCus(static_cast<int>(CUSTOM_STATE::Bike));
}

void Rotation::BlockDrag(bool blocked) {
  if (Rotation* camera = Instance()) camera->isBlockDrag = blocked;
}

void Rotation::ChangCamCus(int type) {
  curCus = static_cast<CUSTOM_STATE>(type);
  switch (curCus) {
    case CUSTOM_STATE::Bike:
      // Follow steers by x and y, so the orbit angles are reset along with the flight.
      x = 15;
      y = Signed(transform().eulerAngles().x);
      if (mainPos) FlyTo(*mainPos, true);
      break;
    case CUSTOM_STATE::Upgrade:
      // Stops Follow from pulling the camera back to the orbit; it stays set after the flight.
      isBlockDrag = true;
      if (glovePos) FlyTo(*glovePos, false);
      break;
  }
}

void Rotation::FlyTo(const engine::GameObject& pose, bool unblockWhenThere) {
  auto& tweens = engine::Engine::Current().Get<engine::TweenManager>();
  // Both tweens below carry this object as their target, so a new flight first drops the previous
  // one, which would otherwise write the same transform.
  tweens.KillTarget(this);
  engine::Ref<Rotation> self(this);
  const engine::Quat from = transform().rotation();
  const engine::Quat to = engine::Quat::Euler(pose.transform().localEulerAngles());
  tweens.TweenFloat(0, 1, kFlySeconds, [self, from, to](float t) {
         if (self) self->transform().SetRotation(engine::Quat::Slerp(from, to, t));
       })
      .SetTarget(this);
  tweens.TweenVec3(transform().position(), pose.transform().position(), kFlySeconds,
                   [self](engine::Vec3 position) {
                     if (self) self->transform().SetPosition(position);
                   })
      .SetTarget(this)
      .OnComplete([self, unblockWhenThere] {
        // Only the position tween carries the completion; both last kFlySeconds.
        if (self && unblockWhenThere) self->isBlockDrag = false;
      });
}

void Rotation::Refs(engine::RefVisitor& visit) {
  visit(glovePos);
  visit(mainPos);
  visit(target);
  visit(menuMainCanvasGroup);
  visit(topCanvasGroup);
}

}  // namespace Orvane
