#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace Orvane {

struct RewardModel;

// Small helpers the earlier screens share: null-safe widget writes, panel slides, number texts
// and reward granting.
class EarlierUi {
 public:
  // The button runs action while owner lives; a null button is skipped.
  static void OnClick(engine::Button* button, const engine::Component* owner, std::function<void()> action);
  static void SetText(engine::Text* text, const std::string& value);
  static void SetActive(engine::GameObject* object, bool active);
  static void SetInteractable(engine::Button* button, bool interactable);
  static void SetFill(engine::Image* image, float amount);

  // The screens' toast for 3 s, when there is one.
  static void Toast(const std::string& message);

  // Moves the rectangle's anchored x or y at once, or over seconds (real time for screens, game
  // time for the ride's HUD); onComplete runs at the end of the slide.
  static void MoveX(engine::RectTransform* rect, float x);
  static void MoveY(engine::RectTransform* rect, float y);
  static void SlideX(engine::RectTransform* rect, float x, float seconds, bool realTime,
                     std::function<void()> onComplete = {});
  static void SlideY(engine::RectTransform* rect, float y, float seconds, bool realTime,
                     std::function<void()> onComplete = {});
  // Stops the slides of the rectangle.
  static void StopSlides(engine::RectTransform* rect);

  // A number as the default format writes it: "5", "2.5", "-3".
  static std::string Number(double value);
  // A number with a fixed count of decimals ("F1", "F2"), halves to even.
  static std::string Fixed(double value, int decimals);

  // Grants reward times xFactor: cash, gold and bikes through the reward manager, every other kind
  // through the receive screen. False when nothing could take it.
  static bool Grant(const RewardModel& reward, int xFactor);
};

}  // namespace Orvane
