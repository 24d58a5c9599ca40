#pragma once
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec3.h"

namespace engine {
class RectTransform;
class ScrollRect;
class Text;
}  // namespace engine

namespace Orvane {

// Small static helpers for screens: time and distance texts, random picks, shared waits, the
// pointer-over-UI test and bringing a list child into view.
class Helpers {
 public:
  // Shows or hides a part that may be missing: an object, or the object of a component.
  static void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
  }
  template <class T>
  static void SetActive(const engine::Ref<T>& part, bool active) {
    if (part) part->gameObject()->SetActive(active);
  }

  // Sets the text of a label that may be missing.
  static void SetText(const engine::Ref<engine::Text>& text, const std::string& value);

  // The rectangle of an object that may be missing.
  static engine::RectTransform* RectOf(engine::GameObject* object);
  static engine::RectTransform* RectOf(const engine::Ref<engine::GameObject>& object) { return RectOf(object.Get()); }

  // The digit value of c.
  static int ToInt(char c) { return c - '0'; }

  // One wait object per duration, made on first request and shared afterwards.
  static const engine::WaitForSeconds& GetWait(float time);

  // The elements in a fresh random order.
  template <class T>
  static std::vector<T> Shuffle(const std::vector<T>& source) {
    std::vector<std::pair<uint64_t, size_t>> keys;
    keys.reserve(source.size());
    for (size_t i = 0; i < source.size(); ++i) keys.emplace_back(engine::Random::Shared().NextBits(), i);
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<T> shuffled;
    shuffled.reserve(source.size());
    for (const auto& key : keys) shuffled.push_back(source[key.second]);
    return shuffled;
  }

  // One element at random; the source must not be empty.
  template <class T>
  static T PickRandom(const std::vector<T>& source) {
    if (source.empty()) throw std::invalid_argument("PickRandom: the source is empty");
    return Shuffle(source).front();
  }

  // count elements at random (all of them when there are fewer).
  template <class T>
  static std::vector<T> PickRandom(const std::vector<T>& source, size_t count) {
    std::vector<T> shuffled = Shuffle(source);
    if (shuffled.size() > count) shuffled.resize(count);
    return shuffled;
  }

  // True when the pointer is over some UI.
  static bool isOverUI();
  // The world point of a UI element (UI world space is the screen's).
  static engine::Vec3 GetWoldPositionOfCanvasElement(const engine::RectTransform& element);
  // Scrolls content so that child comes into view in viewport: at once, or over duration seconds.
  static void BringChildIntoView(engine::RectTransform& child, engine::RectTransform& content,
                                 engine::RectTransform& viewport, engine::ScrollRect& scrollView, bool immediately,
                                 float duration);

  // "mm:ss.hh"
  static std::string FormatSeconds(float seconds);
  // "mm:ss"
  static std::string FormatSecondsUI(float seconds);
  // "hh:mm:ss" with the days counted into the hours.
  static std::string FormatTimeSpanToHour(std::chrono::seconds span);
  // "hh:mm:ss" with the days dropped.
  static std::string FormatTimeSpanToMinute(std::chrono::seconds span);
  // "05.50km": at least two integer digits and two decimals.
  static std::string FormatDistance(float distance);
};

}  // namespace Orvane
