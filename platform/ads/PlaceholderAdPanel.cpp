/*
 * Times one full-screen placeholder and ends it: Update adds up unscaled time until the reward or
 * the close button is due, and a click or closesItself leads to Close. The closed_ flag makes
 * later calls do nothing, so finished runs at most once.
 */
#include "platform/ads/PlaceholderAdPanel.h"

#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "platform/ads/AdPresenter.h"

namespace platform {

void PlaceholderAdPanel::Start() {
  // A rewarded ad can be closed from the start, at the cost of the reward; the others hide the
  // button at first.
  ShowCloseButton(rewarded);
  if (closeButton) {
    engine::Ref<PlaceholderAdPanel> self(this);
    closeButton->onClick.Subscribe([self] {
      if (self) self->Close();
    });
  }
}

void PlaceholderAdPanel::Update() {
  if (closed_) return;
  elapsed_ += engine::Time::unscaledDeltaTime();
  if (rewarded) {
    const float left = AdPresenter::kRewardCountdownSeconds - elapsed_;
    if (left <= 0) {
      earned_ = true;
      if (countdown) countdown->text = "Reward earned";
      if (closesItself) Close();
    } else if (countdown) {
      // Rounded up, so 4.2 s left reads "5 s" and 0 is not shown.
      countdown->text = "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s";
    }
    return;
  }
  if (elapsed_ >= AdPresenter::kCloseAfterSeconds) {
    ShowCloseButton(true);
    if (closesItself) Close();
  }
}

void PlaceholderAdPanel::Close() {
  if (closed_) return;
  closed_ = true;
  engine::GameObject::Destroy(gameObject());
  if (auto done = std::move(finished)) done(earned_);
}

void PlaceholderAdPanel::ShowCloseButton(bool shown) {
  if (closeButton) closeButton->gameObject()->SetActive(shown);
}

}  // namespace platform
