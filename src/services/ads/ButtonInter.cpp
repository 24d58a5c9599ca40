/*
 * Sends each click through the interstitial gate under the object's name, or runs the action at
 * once when no gate exists.
 */
#include "services/ads/ButtonInter.h"

#include "services/ads/LoadingInter.h"

namespace Orvane {

void ButtonInter::Awake() {
  if (!_button) _button = GetComponent<engine::Button>();
}

void ButtonInter::OnEnable() {
  if (!_button) return;
  engine::Ref<ButtonInter> self(this);
  clickId_ = _button->onClick.Subscribe([self] {
    if (self) self->ShowInter();
  });
}

void ButtonInter::OnDisable() {
  if (_button) _button->onClick.Unsubscribe(clickId_);
}

void ButtonInter::ShowInter() {
  engine::Ref<ButtonInter> self(this);
  // The gate may run this after an ad, when the button could be gone, so the reference is tested
  // first.
  auto action = [self] {
    if (self && self->OnInterSuccess) self->OnInterSuccess();
  };
  if (LoadingInter* gate = LoadingInter::Instance()) {
    gate->ShowInter(gameObject()->name(), action, startLevel);
  } else {
    action();
  }
}

}  // namespace Orvane
