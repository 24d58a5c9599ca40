/*
 * Shows, flashes and shrinks the button with tweens that are registered under this component, so
 * one Kill call stops them together.
 */
#include "screens/UIChooseBtn.h"

#include "engine/core/GameObject.h"
#include "screens/ScreenTweens.h"

namespace Orvane {

void UIChooseBtn::ShowBtn(bool isUnLock) {
  gameObject()->SetActive(true);
  if (btnText) btnText->text = isUnLock ? "CHOOSE" : "LOCKED";
  // Stops tweens left from an earlier show or hide before new ones start; otherwise both would
  // write the same fill and alpha.
  ScreenTweens::Kill(this);
  if (Splash) {
    Splash->color.a = kSplashAlpha;
    ScreenTweens::Alpha(engine::Ref<engine::Graphic>(Splash.Get()), 0, 0.5f, this);
  }
  for (const auto& fill : {fillMask, fillBtn}) {
    if (!fill) continue;
    fill->SetFillAmount(0.5f);
    ScreenTweens::Fill(fill, 1, 0.3f, this);
  }
}

void UIChooseBtn::HideBtn() {
  if (gameObject()->activeSelf()) gameObject()->SetActive(false);
}

// Only runs the fills back to one half; the object stays active until HideBtn is called.
void UIChooseBtn::ShowAnimHide() {
  for (const auto& fill : {fillMask, fillBtn}) {
    if (fill) ScreenTweens::Fill(fill, 0.5f, 0.3f, this);
  }
}

void UIChooseBtn::Refs(engine::RefVisitor& visit) {
  visit(btnText);
  visit(fillMask);
  visit(fillBtn);
  visit(Splash);
}

}  // namespace Orvane
