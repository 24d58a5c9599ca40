/*
 * Counts down from the wait time each time the screen is enabled and only displays the result;
 * reaching zero triggers nothing here.
 */
#include "screens/UILoadingAds.h"
#include "core/ui/ScreenParts.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/data/DataManager.h"
#include "engine/core/Time.h"

namespace Orvane {

float UILoadingAds::TimeWait() const {
  DataManager* manager = data();
  return manager ? manager->playerModel().remoteConfig.TimeLoadInter : defaultTimeWait;
}

void UILoadingAds::OnEnable() {
  PopupBase::OnEnable();
  currentTime = TimeWait();
}

void UILoadingAds::Update() {
  if (currentTime <= 0) return;
  // Clamped so that a long last frame ends on exactly 0, after which Update returns early.
  currentTime = std::max(0.0f, currentTime - engine::Time::deltaTime());
  // Rounded down: 5.9 s left reads "5", and "0" stands for the whole last second.
  if (txtTime) txtTime->text = std::to_string(static_cast<int>(std::floor(currentTime)));
  const float wait = TimeWait();
  if (imgFill && wait > 0) imgFill->SetFillAmount(currentTime / wait);
}

void UILoadingAds::BindParts(const ScreenParts& parts) {
  txtTime = parts.Get<engine::Text>("TxtTime");
  imgFill = parts.Get<engine::Image>("Bar/Fill");
}

}  // namespace Orvane
