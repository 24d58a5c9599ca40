/*
 * Fills an avatar row and forwards its click: SetUp stores the model, Start connects the button,
 * and OnChoose hands the stored id to the profile, leaving the Choose marker to SetChoose.
 */
#include "screens_earlier/UIItemAvt.h"

#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIProfile.h"

namespace Orvane {

void UIItemAvt::SetUp(const AvatarModel& avatar) {
  curAvt = avatar;
  if (Thumb) Thumb->sprite = avatar.thumbChoose;
}

void UIItemAvt::SetChoose(bool chosen) { EarlierUi::SetActive(Choose.Get(), chosen); }

void UIItemAvt::OnChoose() {
  if (profile) profile->OnChangeAvt(curAvt.id);
}

void UIItemAvt::Start() {
  EarlierUi::OnClick(btnChoose.Get(), this, [this] { OnChoose(); });
}

void UIItemAvt::Refs(engine::RefVisitor& visit) {
  visit(Thumb);
  visit(Choose);
  visit(btnChoose);
  visit(profile);
}

}  // namespace Orvane
