#pragma once
#include "core/pool/Singleton.h"
#include "engine/core/GameObject.h"
#include "engine/math/Vec2.h"
#include "engine/ui/CanvasGroup.h"
#include "ride/progression/IGarageCamera.h"

namespace Orvane {

// The garage's orbit camera: a drag turns it around the bike (yaw free, pitch clamped), the spin
// fades out after the finger lifts, and the menu fades while dragging. It flies to the home and
// upgrade views on request; isBlockDrag freezes it where it is.
class Rotation : public Singleton<Rotation>, public IGarageCamera {
 public:
  // Pointer movement in screen units to one unit of the pointer axes.
  static constexpr float kPointerAxisPerUnit = 0.1f;
  static constexpr float speedCam = 10;
  static constexpr float kFlySeconds = 0.5f;

  engine::Ref<engine::GameObject> glovePos, mainPos;
  engine::Ref<engine::GameObject> target;
  float distance = 5;
  float xSpeed = 120, ySpeed = 100;
  float yMinLimit = -20, yMaxLimit = 80;
  float inertiaDamping = 5;
  float dragThreshold = 5;
  float velocitySpeed = 10;
  float alphaSpeed = 10;
  bool isBlockDrag = false;
  float x = 0, y = 0;
  float xVelocity = 0, yVelocity = 0;
  bool isDragging = false;
  engine::Vec2 dragStartPos;
  CUSTOM_STATE curCus = CUSTOM_STATE::Bike;
  engine::Ref<engine::CanvasGroup> menuMainCanvasGroup, topCanvasGroup;

  // Frees the live camera and flies it to the home view (nothing without one).
  static void FlyHome();
  // Freezes or frees the live camera where it is (nothing without one).
  static void BlockDrag(bool blocked);

  void Awake() override;
  void LateUpdate() override;
  void ChangCamCus(int type) override;
  void Refs(engine::RefVisitor& visit) override;

 private:
  void ReadDrag(float dt);
  void Follow(float dt);
  void FadeMenu(float dt) const;
  void FlyTo(const engine::GameObject& pose, bool unblockWhenThere);

  engine::Vec2 lastPointer_;
};

}  // namespace Orvane
