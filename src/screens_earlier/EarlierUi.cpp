/*
 * Gives screens one place for widget writes, slides, number texts and reward granting, so callers
 * needn't test for missing widgets. The instant moves and the slides share Move for the write
 * itself, and slides are tagged with their rectangle, which is how StopSlides finds them. Nothing
 * is stored here; running slides live in the tween manager.
 */
#include "screens_earlier/EarlierUi.h"

#include <cmath>
#include <cstdio>
#include <sstream>

#include "core/data/RewardModel.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIToast.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ride/progression/RewardManager.h"
#include "screens/ReceiveUI.h"

namespace Orvane {

namespace {

float Axis(engine::Vec2 position, int axis) { return axis == 0 ? position.x : position.y; }

// Reads both coordinates and writes both back with one changed, so the other axis keeps its place.
void Move(engine::RectTransform* rect, int axis, float value) {
  if (!rect) return;
  engine::Vec2 position = rect->anchoredPosition();
  (axis == 0 ? position.x : position.y) = value;
  rect->SetAnchoredPosition(position);
}

// With a null rectangle no tween starts, and onComplete isn't called either, so a caller must not
// rely on it for steps that have to happen.
void Slide(engine::RectTransform* rect, int axis, float value, float seconds, bool realTime,
           std::function<void()> onComplete) {
  if (!rect) return;
  // The tween may outlast the rectangle, so both closures hold a reference and test it on each use
  // instead of keeping the raw pointer.
  engine::Ref<engine::RectTransform> target(rect);
  auto read = [target, axis] { return target ? Axis(target->anchoredPosition(), axis) : 0.0f; };
  auto write = [target, axis](float v) {
    if (target) Move(target.Get(), axis, v);
  };
  engine::TweenManager::Current()
      .TweenFloat(read, value, seconds, write)
      .SetEase(engine::Ease::OutQuad)
      .SetUpdate(realTime)
      .SetTarget(rect)
      .OnComplete(std::move(onComplete));
}

}  // namespace

void EarlierUi::OnClick(engine::Button* button, const engine::Component* owner, std::function<void()> action) {
  if (!button) return;
  // The cast is needed because the reference takes a non-const pointer; the owner is merely tested
  // for being alive, not changed.
  engine::Ref<engine::Component> alive(const_cast<engine::Component*>(owner));
  button->onClick.Subscribe([alive, action = std::move(action)] {
    if (alive) action();
  });
}

void EarlierUi::SetText(engine::Text* text, const std::string& value) {
  if (text) text->text = value;
}

void EarlierUi::SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

void EarlierUi::SetInteractable(engine::Button* button, bool interactable) {
  if (button) button->interactable = interactable;
}

void EarlierUi::SetFill(engine::Image* image, float amount) {
  if (image) image->SetFillAmount(amount);
}

void EarlierUi::Toast(const std::string& message) {
  UIManager* ui = UIManager::Instance();
  if (UIToast* toast = ui ? ui->GetUI<UIToast>() : nullptr) toast->Toast(message);
}

// Running slides are stopped first, or their next step would overwrite the position set here.
void EarlierUi::MoveX(engine::RectTransform* rect, float x) {
  StopSlides(rect);
  Move(rect, 0, x);
}

void EarlierUi::MoveY(engine::RectTransform* rect, float y) {
  StopSlides(rect);
  Move(rect, 1, y);
}

void EarlierUi::SlideX(engine::RectTransform* rect, float x, float seconds, bool realTime,
                       std::function<void()> onComplete) {
  Slide(rect, 0, x, seconds, realTime, std::move(onComplete));
}

void EarlierUi::SlideY(engine::RectTransform* rect, float y, float seconds, bool realTime,
                       std::function<void()> onComplete) {
  Slide(rect, 1, y, seconds, realTime, std::move(onComplete));
}

// Slides on both axes carry the same target, so this ends x and y together; MoveX therefore also
// halts a vertical slide.
void EarlierUi::StopSlides(engine::RectTransform* rect) {
  if (rect) engine::TweenManager::Current().KillTarget(rect);
}

// Whole values below 1e15 go through an integer, so 5.0 gives "5". Others are streamed as a float
// with six significant digits: 1234.5678 gives "1234.57". The bound keeps the cast within the
// range of long long.
std::string EarlierUi::Number(double value) {
  if (value == std::floor(value) && std::abs(value) < 1e15) return std::to_string(static_cast<long long>(value));
  std::ostringstream text;
  text << static_cast<float>(value);
  return text.str();
}

std::string EarlierUi::Fixed(double value, int decimals) {
  // Scaling lets nearbyint settle the halves under the default rounding mode: 0.25 with one
  // decimal becomes 2.5, then 2, then "0.2".
  const double scale = std::pow(10.0, decimals);
  const double rounded = std::nearbyint(value * scale) / scale;
  char text[64];
  std::snprintf(text, sizeof text, "%.*f", decimals, rounded);
  return text;
}

// True means the reward was handed to a receiver, not that its display has finished.
bool EarlierUi::Grant(const RewardModel& reward, int xFactor) {
  switch (reward.Type) {
    case REWARD_TYPE::CASH:
    case REWARD_TYPE::GOLD:
    case REWARD_TYPE::BIKE:
      if (RewardManager* rewards = RewardManager::Required("granting a reward")) {
        rewards->Reward(reward, xFactor);
        return true;
      }
      return false;
    default: {
      // Handed over at once, not at its show start: a show dropped while it animates keeps the grant.
      UIManager* ui = UIManager::Required("granting a reward through the receive screen");
      ReceiveUI* receive = ui ? ui->GetUI<ReceiveUI>() : nullptr;
      if (!receive) return false;
      receive->Reward(reward, xFactor);
      return true;
    }
  }
}

}  // namespace Orvane
