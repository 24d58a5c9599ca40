/*
 * Runs a popup in and out with one tween each way: a fade of the canvas group if there is one,
 * otherwise a slide of the rect. Show and Hide set animating and start the tween; its start and
 * complete callbacks then update isShow, run the virtual steps, raise the events and call the
 * caller's functions. animating is the lock between the two, taken before the tween's delay and
 * given back in FinishShow or FinishHide. The hide callback given to Show waits in
 * actionOnHideCompleted until a hide finishes.
 */
#include "core/ui/PopupBase.h"

#include <utility>

#include "core/data/DataManager.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"

namespace Orvane {

DataManager* PopupBase::data() { return DataManager::Instance(); }

void PopupBase::Awake() {
  rectTransform = GetComponent<engine::RectTransform>();
  // A fade set for either direction creates the group, and Fades() tests only the group, so the
  // popup then fades both ways.
  if (animationIn == PopupAnim::FadeIn || animationOut == PopupAnim::FadeOut) {
    canvasGroup = GetComponent<engine::CanvasGroup>();
    if (!canvasGroup) canvasGroup = gameObject()->AddComponent<engine::CanvasGroup>();
  }
}

void PopupBase::Start() { SetupButtons(); }

void PopupBase::OnEnable() {
  DataManager* manager = data();
  if (manager) _player = &manager->playerModel();
}

void PopupBase::OnDisable() { isShow = false; }

void PopupBase::OnDestroy() { StopAnimations(); }

void PopupBase::StopAnimations() {
  if (!engine::Engine::TryCurrent()) return;
  // Works because Show and Hide set the rect or the group as the target of their tweens; a tween
  // without that target would run on.
  if (rectTransform) engine::TweenManager::Current().KillTarget(rectTransform.Get());
  if (canvasGroup) engine::TweenManager::Current().KillTarget(canvasGroup.Get());
}

void PopupBase::Show(Callback actionOnShowStart, Callback actionOnShowCompleted,
                     std::function<void()> onHideCompleted) {
  if (animating) return;
  animating = true;
  UIManager::AddToPopupList(this);

  // Cleared before the object is activated, so the popup does not appear at its old alpha ahead of
  // the fade.
  if (Fades()) canvasGroup->alpha = 0;
  gameObject()->SetActive(true);

  // This applies to a fading popup too. The fade does not move it afterwards, so it is seen at
  // positionStart.
  if (rectTransform) {
    engine::TweenManager::Current().KillTarget(rectTransform.Get());
    rectTransform->SetAnchoredPosition(UIManager::GetPosBy(rectTransform.Get(), positionStart));
  }

  engine::TweenHandle animation;
  if (Fades()) {
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    engine::TweenManager::Current().KillTarget(group.Get());
    animation = engine::TweenManager::Current().TweenFloat([group] { return group ? group->alpha : 1.0f; }, 1, timeAnimationIn,
                                    [group](float alpha) {
                                      if (group) group->alpha = alpha;
                                    });
    animation.SetTarget(group.Get());
  } else {
    // With no rect the tween still runs, from a zero vector and with a setter that does nothing,
    // so the callbacks below keep their timing.
    engine::Ref<engine::RectTransform> rect = rectTransform;
    animation = engine::TweenManager::Current().TweenVec2([rect] { return rect ? rect->anchoredPosition() : engine::Vec2{}; },
                                   UIManager::startAnchoredPosition2D, timeAnimationIn,
                                   [rect](engine::Vec2 position) {
                                     if (rect) rect->SetAnchoredPosition(position);
                                   });
    animation.SetTarget(rect.Get());
  }

  actionOnHideCompleted = std::move(onHideCompleted);

  // The callbacks hold a Ref, not this, and check it, as the popup may be destroyed before they
  // run.
  engine::Ref<PopupBase> self(this);
  animation.SetDelay(timeDelayIn).SetEase(easeIn).SetUpdate(true);
  animation.OnStart([self, actionOnShowStart] {
    PopupBase* popup = self.Get();
    if (!popup) return;
    // Set ahead of the event, the virtual step and the caller's callback, so all three see the
    // popup as shown.
    popup->isShow = true;
    engine::Log::Info("[PopupBase] Show " + popup->gameObject()->name());
    popup->onShowStart.Raise();
    popup->ShowStart();
    if (actionOnShowStart) actionOnShowStart(popup);
  });
  animation.OnComplete([self, actionOnShowCompleted] {
    if (PopupBase* popup = self.Get()) popup->FinishShow(actionOnShowCompleted);
  });
}

void PopupBase::FinishShow(Callback actionOnShowCompleted) {
  // Released before the callbacks, so a handler of the finished show can call Hide at once and not
  // have it dropped.
  animating = false;
  onShowCompleted.Raise();
  ShowCompleted();
  if (actionOnShowCompleted) actionOnShowCompleted(this);
}

// isShow is not tested here; only a running animation turns the request away.
void PopupBase::Hide(std::function<void()> onCompleted) {
  if (animating) return;
  animating = true;

  engine::TweenHandle animation;
  if (Fades()) {
    engine::Ref<engine::CanvasGroup> group = canvasGroup;
    engine::TweenManager::Current().KillTarget(group.Get());
    animation = engine::TweenManager::Current().TweenFloat([group] { return group ? group->alpha : 0.0f; }, 0, timeAnimationOut,
                                    [group](float alpha) {
                                      if (group) group->alpha = alpha;
                                    });
    animation.SetTarget(group.Get());
  } else {
    engine::Ref<engine::RectTransform> rect = rectTransform;
    engine::Vec2 end = rect ? UIManager::GetPosBy(rect.Get(), positionOut) : engine::Vec2{};
    if (rect) engine::TweenManager::Current().KillTarget(rect.Get());
    animation =
        engine::TweenManager::Current().TweenVec2([rect] { return rect ? rect->anchoredPosition() : engine::Vec2{}; }, end, timeAnimationOut,
                           [rect](engine::Vec2 position) {
                             if (rect) rect->SetAnchoredPosition(position);
                           });
    animation.SetTarget(rect.Get());
  }

  engine::Ref<PopupBase> self(this);
  animation.SetDelay(timeDelayOut).SetEase(easeOut).SetUpdate(true);
  animation.OnStart([self] {
    if (PopupBase* popup = self.Get()) popup->HideStart();
  });
  animation.OnComplete([self, onCompleted] {
    if (PopupBase* popup = self.Get()) popup->FinishHide(onCompleted);
  });
}

void PopupBase::FinishHide(std::function<void()> onCompleted) {
  isShow = false;
  // Emptied before it is called, so a later hide without a new Show does not run it again.
  std::function<void()> hideAction = std::exchange(actionOnHideCompleted, nullptr);
  if (hideAction) hideAction();
  onHideCompleted.Raise();
  if (onCompleted) onCompleted();
  // Released after the callbacks, so a Show of this same popup made from one of them is dropped
  // and cannot be undone by the deactivation that follows.
  animating = false;
  gameObject()->SetActive(false);
}

}  // namespace Orvane
