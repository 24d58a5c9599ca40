/*
 * Pairs an avatar's model with the widgets that show it, so that a click can report which avatar
 * was picked.
 */
#pragma once
#include "core/data/AvatarModel.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace Orvane {

class UIProfile;

// One row of the earlier profile's avatar chooser.
class UIItemAvt : public engine::ComponentOf<UIItemAvt> {
 public:
  engine::Ref<engine::Image> Thumb;
  engine::Ref<engine::GameObject> Choose;
  engine::Ref<engine::Button> btnChoose;
  // While this is empty, a click on the row does nothing.
  engine::Ref<UIProfile> profile;
  AvatarModel curAvt;

  void SetUp(const AvatarModel& avatar);
  void SetChoose(bool chosen);
  void OnChoose();

  void Start() override;
  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
