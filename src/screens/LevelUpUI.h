#pragma once
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

// Celebrates a new player level after a ride: fills its bar, shows the level, pays the level's
// cash and gems (each level's, when a ride jumped more than one) and tells whether a mode opened.
class LevelUpUI : public engine::ComponentOf<LevelUpUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "LevelUpUI";
  static constexpr float kFillSeconds = 1;
  static constexpr int kFreeBikeLevel = 3;
  static constexpr int kFreeBikeId = 3;
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::Image> ImgFill;
  engine::Ref<engine::Text> TxtLevel, TxtExp, TxtReward;
  engine::Ref<engine::GameObject> TransNewMode;
  engine::Ref<engine::Button> BtnContinue;
  bool TakeGifBike = false;
  // The new level, and the level the player had before the ride.
  int curLv = 0;
  int fromLv = 0;
  // Set when the new level opens a mode; the mission result screen reads and clears it.
  bool isNotBackToNewMode = false;

  // Called by the result screens before they show the popup; previousLv is the level before the
  // ride (one below lv unless the ride jumped levels).
  void CheckUnlockMode(int lv) { CheckUnlockMode(lv, lv - 1); }
  void CheckUnlockMode(int lv, int previousLv);
  // Pays the rewards of every level above fromLv up to curLv; a level whose table entry lacks
  // its cash and gem rewards pays nothing.
  void PayRewards();
  void OnContinue();

 protected:
  void SetupButtons() override;
  void ShowStart() override;
  void ShowCompleted() override;

 private:
  void AfterContinue();
  // The result screens' buttons wait for the level-up to close.
  void EnableResultButtons();
};

}  // namespace Orvane
