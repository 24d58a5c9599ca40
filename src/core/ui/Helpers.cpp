/*
 * Implements the screen helpers that need engine types or number formatting. The time texts first
 * cut a duration to a whole count, then split it with integer division and remainder.
 * BringChildIntoView sets the content's position at once or tweens it, and clamps the scroll
 * either way.
 */
#include "core/ui/Helpers.h"

#include <cmath>
#include <cstdio>
#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/math/Mathf.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Orvane {

void Helpers::SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->text = value;
}

engine::RectTransform* Helpers::RectOf(engine::GameObject* object) {
  return object ? object->GetComponent<engine::RectTransform>() : nullptr;
}

namespace {

// At least two digits, as the "00" format writes them.
std::string TwoDigits(long value) {
  // The width is a minimum: 5 gives 05, while 123 stays 123.
  char text[32];
  std::snprintf(text, sizeof text, "%02ld", value);
  return text;
}

// The cast drops the fraction, so 59.999 seconds becomes 5999 hundredths and does not round up to
// a minute.
long WholeHundredths(float seconds) { return static_cast<long>(static_cast<double>(seconds) * 100.0); }

}  // namespace

// Adding to a std::map does not move its entries, so a returned reference stays valid as more
// durations are added.
const engine::WaitForSeconds& Helpers::GetWait(float time) {
  static std::map<float, engine::WaitForSeconds> waitDictionary;
  auto it = waitDictionary.find(time);
  if (it == waitDictionary.end()) it = waitDictionary.emplace(time, engine::WaitForSeconds{time}).first;
  return it->second;
}

bool Helpers::isOverUI() { return engine::EventSystem::Current().IsPointerOverUI(); }

engine::Vec3 Helpers::GetWoldPositionOfCanvasElement(const engine::RectTransform& element) {
  // The canvas draws over the screen, so the element's screen point is its world point.
  return element.transform().position();
}

void Helpers::BringChildIntoView(engine::RectTransform& child, engine::RectTransform& content,
                                 engine::RectTransform& viewport, engine::ScrollRect& scrollView, bool immediately,
                                 float duration) {
  engine::Canvas::ForceUpdateCanvases();
  // The offset is negated: with the viewport at 0 and the child at 300, the content moves to -300.
  // Only the horizontal position changes, as y is copied from the content.
  const engine::Vec3 target{-(viewport.transform().localPosition.x + child.transform().localPosition.x),
                            content.transform().localPosition.y, 0};
  engine::Ref<engine::ScrollRect> scroll(&scrollView);
  // Keeps both scroll positions within 0 to 1, so a child near an end does not pull the content
  // past its edge.
  auto clampScroll = [scroll] {
    if (!scroll) return;
    scroll->SetHorizontalNormalizedPosition(engine::Mathf::Clamp01(scroll->horizontalNormalizedPosition()));
    scroll->SetVerticalNormalizedPosition(engine::Mathf::Clamp01(scroll->verticalNormalizedPosition()));
  };
  if (content.gameObject()->activeInHierarchy() && !immediately) {
    auto& tweens = engine::Engine::Current().Get<engine::TweenManager>();
    // Stops an earlier scroll of the same content, which would otherwise write the same position
    // as the new one. The key must match the SetTarget call below.
    tweens.KillTarget(&content.transform());
    engine::Ref<engine::RectTransform> moved(&content);
    tweens
        .TweenVec3([moved] { return moved ? moved->transform().localPosition : engine::Vec3{}; }, target, duration,
                   [moved](engine::Vec3 position) {
                     if (moved) moved->transform().localPosition = position;
                   })
        .SetTarget(&content.transform())
        .OnUpdate(clampScroll);
    return;
  }
  content.transform().localPosition = target;
  clampScroll();
}

std::string Helpers::FormatSeconds(float seconds) {
  long hundredths = WholeHundredths(seconds);
  // 83.456 seconds is 8345 hundredths: 1 minute, then 2345 / 100 = 23 seconds, then 45, giving
  // 01:23.45.
  return TwoDigits(hundredths / 6000) + ":" + TwoDigits(hundredths % 6000 / 100) + "." + TwoDigits(hundredths % 100);
}

std::string Helpers::FormatSecondsUI(float seconds) {
  long hundredths = WholeHundredths(seconds);
  return TwoDigits(hundredths / 6000) + ":" + TwoDigits(hundredths % 6000 / 100);
}

std::string Helpers::FormatTimeSpanToHour(std::chrono::seconds span) {
  long total = static_cast<long>(span.count());
  // 90000 seconds gives 25:00:00.
  return TwoDigits(total / 3600) + ":" + TwoDigits(total % 3600 / 60) + ":" + TwoDigits(total % 60);
}

std::string Helpers::FormatTimeSpanToMinute(std::chrono::seconds span) {
  long total = static_cast<long>(span.count());
  // The remainder by 86400 removes whole days, so 90000 seconds gives 01:00:00.
  return TwoDigits(total % 86400 / 3600) + ":" + TwoDigits(total % 3600 / 60) + ":" + TwoDigits(total % 60);
}

std::string Helpers::FormatDistance(float distance) {
  // Halves of a hundredth round away from zero, as the game's number texts do.
  long hundredths = std::lround(static_cast<double>(distance) * 100.0);
  // The sign is split off first because a negative remainder would print its own minus: -0.5
  // becomes -50 and reads -00.50km.
  const char* sign = hundredths < 0 ? "-" : "";
  long magnitude = std::labs(hundredths);
  return sign + TwoDigits(magnitude / 100) + "." + TwoDigits(magnitude % 100) + "km";
}

}  // namespace Orvane
