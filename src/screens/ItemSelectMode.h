#pragma once
#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

class SelectModeUI;
class UIChooseBtn;

// One card of the mode screen. It rests, settles (its title slides in), highlights on a first
// tap (its choose button, highlight, bike and title animation appear after 0.5 s) and is chosen
// on a second tap (four flashes, then the screen moves on).
class ItemSelectMode : public engine::ComponentOf<ItemSelectMode> {
 public:
  static constexpr float kRevealDelay = 0.5f;
  static constexpr float kTitleDelay = 0.5f;
  static constexpr float kTitleSlide = 0.3f;
  static constexpr float kSettleFill = 0.5f;
  static constexpr float kTitlePass = 0.5f;
  static constexpr float kBikeScale = 1.25f;
  static constexpr float kBikeSeconds = 4;

  int mode = 0;
  int unlockLevel = 0;
  bool isUnlock = false;
  engine::Ref<engine::Text> txtUnlock;
  engine::Ref<engine::GameObject> Title;
  float titleHidePosX = 100;
  engine::Ref<engine::Image> Button, Mask;
  float fillTop = 1, fillBottom = 1;
  engine::Ref<UIChooseBtn> ChooseBtn;
  engine::Ref<engine::GameObject> icLock;
  engine::Ref<engine::Button> btnChoose;
  engine::Ref<engine::GameObject> selected;
  int CurMode = 0;
  bool isFirstLoad = false;
  bool isHovered = false;
  engine::Ref<engine::GameObject> TransBike1, TransBike2, TransTitle, OriginPos;
  engine::Ref<SelectModeUI> screen;

  void SetData(int currentMode, bool isFirst);
  void HoverMode();
  void OnHover();
  void OnSelectMode();
  void OnDeSelectMode();
  void ExitSelectMode();
  void ResetButtonStatus();
  void SetButtonInteractable(bool state);
  void AnimateFill(float value, float duration);
  void AnimateFillTopBottom(float duration);
  void AnimBike(bool isShow);
  void AnimTitle(bool isShow);
  void OnTitleTweenComplete();
  void Refs(engine::RefVisitor& visit) override;

 private:
  engine::Routine Reveal();
  engine::Routine SlideTitleIn();
  engine::Routine Flash();
  void PassTitle(int axis, float offset);
};

}  // namespace Orvane
