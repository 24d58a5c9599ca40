#pragma once
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"

namespace Orvane {

class ItemSelectMode;

// The mode screen: one card per mode; the current (or newly unlocked) mode's card highlights
// itself once the cards settle, and choosing a card leads to that mode's next screen.
class SelectModeUI : public engine::ComponentOf<SelectModeUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "SelectModeUI";
  static constexpr float kExitLeadIn = 0.5f;
  static constexpr float kExitFade = 0.15f;
  static constexpr float kBackToGarage = 0.75f;
  void BindParts(const ScreenParts& parts) override;

  std::vector<engine::Ref<ItemSelectMode>> itemSelectModes;
  engine::Ref<engine::GameObject> TutUnlockTimeTrial;
  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::Animator> animator;
  // The mode last shown or chosen.
  int curretMode = 1;

  // The modes that lead to a next screen: career, time trial, endless and relax.
  static bool Leads(int mode);
  bool HasCard(int mode) const;

  void InitData();
  void OnHoverMode(int mode);
  void OnSelectMode(int mode);
  void SetAllButtonsInteractable(bool state);
  void ExitUI();
  void OnDeSelectAll();
  void OnBack();
  void ShowTutUnlockNewMode();
  void HideTutUnlockNewMode(bool isDone);

 protected:
  void SetupButtons() override;
  void ShowStart() override;
  void ShowCompleted() override;

 private:
  engine::Routine Exit(bool leadIn);
  engine::Routine GarageLater();
};

}  // namespace Orvane
