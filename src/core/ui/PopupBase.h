#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/RectTransform.h"

namespace Orvane {

class DataManager;
class PlayerModel;
class ScreenParts;

enum class PopupAnim { None = 0, SlideIn = 1, SlideOut = 2, FadeIn = 3, FadeOut = 4 };

enum class MoveDirection {
  ParentPosition = 0,
  TopScreenEdge = 1,
  RightScreenEdge = 2,
  BottomScreenEdge = 3,
  LeftScreenEdge = 4
};

// The base of every screen and popup. Show and Hide animate it in and out on real time: a slide
// from or to a screen edge, or a fade when it has a canvas group. While an animation runs, new
// show and hide requests are dropped (with their callbacks) and the screen takes no pointer input.
//
// Screens override the steps below, calling the base first:
//   Awake (at creation), Start (when first activated: SetupButtons), OnEnable, OnDisable,
//   ShowStart, ShowCompleted, HideStart, SetupButtons.
class PopupBase : public engine::Component, public engine::IPointerInputBlocker {
 public:
  using Callback = std::function<void(PopupBase*)>;

  engine::Ref<engine::RectTransform> rectTransform;
  engine::Ref<engine::CanvasGroup> canvasGroup;
  // Stored by the last show; runs once, when the screen has hidden.
  std::function<void()> actionOnHideCompleted;

  PopupAnim animationIn = PopupAnim::SlideIn;
  engine::Ease easeIn = engine::Ease::OutCubic;
  MoveDirection positionStart = MoveDirection::BottomScreenEdge;
  float timeAnimationIn = 0.25f;
  float timeDelayIn = 0;

  PopupAnim animationOut = PopupAnim::SlideOut;
  engine::Ease easeOut = engine::Ease::InCubic;
  MoveDirection positionOut = MoveDirection::BottomScreenEdge;
  float timeAnimationOut = 0.175f;
  float timeDelayOut = 0;

  engine::Event<> onShowStart;
  engine::Event<> onShowCompleted;
  engine::Event<> onHideCompleted;

  // Not hidden when another screen is shown with "hide all".
  bool IsAnchor = false;
  // From the start of the show animation until the hide animation ends or the screen is disabled.
  bool isShow = false;
  bool animating = false;

  PopupBase() = default;
  PopupBase(const PopupBase&) = delete;
  PopupBase& operator=(const PopupBase&) = delete;

  static DataManager* data();

  virtual void Show(Callback actionOnShowStart = {}, Callback actionOnShowCompleted = {},
                    std::function<void()> actionOnHideCompleted = {});
  virtual void Hide(std::function<void()> onCompleted = {});
  // The top bar, which stays when the other screens hide for a menu.
  virtual bool IsTopBar() const { return false; }
  // Finds the screen's parts in its layout, once, when the screen is built.
  virtual void BindParts(const ScreenParts&) {}
  void SetShow() { Show(); }
  void SetHide() { Hide(); }

  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

  bool BlocksPointerInput() const override { return animating; }

 protected:
  virtual void ShowStart() {}
  virtual void ShowCompleted() {}
  virtual void HideStart() {}
  virtual void SetupButtons() {}

  // The player record, taken each time the screen is enabled; null without a data manager.
  PlayerModel* _player = nullptr;

 private:
  bool Fades() const { return static_cast<bool>(canvasGroup); }
  void StopAnimations();
  void FinishShow(Callback actionOnShowCompleted);
  void FinishHide(std::function<void()> onCompleted);
};

}  // namespace Orvane
