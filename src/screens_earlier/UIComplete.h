#pragma once
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiParticleSystem.h"

class ExpPlayerManager;
class IngameCalculator;
class LevelRewardCalculator;

namespace Orvane {

struct LevelModel;

// The earlier ride result: the ride's figures and cash, the player-level bar and the home, replay
// and next buttons, which stay off until the bar has filled (and any level-up has been shown).
class UIComplete : public engine::ComponentOf<UIComplete, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIComplete";
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::Text> txtLevel;
  engine::Ref<engine::Text> txtScore;
  engine::Ref<engine::Text> txtDistance;
  engine::Ref<engine::Text> txtNearMiss;
  engine::Ref<engine::Text> txtHighSpeed;
  engine::Ref<engine::Text> txtOppoDir;
  engine::Ref<engine::Text> txtMissionAccom;
  engine::Ref<engine::Text> txtCashDistance;
  engine::Ref<engine::Text> txtCashNearMiss;
  engine::Ref<engine::Text> txtCashHighSpeed;
  engine::Ref<engine::Text> txtCashOppoDir;
  engine::Ref<engine::Text> txtCashMissAccom;
  engine::Ref<engine::Text> txtCashTotal;
  engine::Ref<engine::Image> ExpLvFill;
  engine::Ref<engine::Button> btnHome;
  engine::Ref<engine::Button> btnReplay;
  engine::Ref<engine::Button> btnContinue;
  std::string winText = "title_win";
  std::string loseText = "title_lose";
  std::string endlessText = "title_endless";
  std::string timeTrialText = "title_time_trial";
  engine::Ref<engine::Image> imgTitleText;
  engine::Ref<ExpPlayerManager> expManager;
  engine::Ref<LevelRewardCalculator> cashCal;
  engine::Ref<IngameCalculator> ingameCal;
  engine::Ref<engine::UiParticleSystem> winPar;
  bool isWin = false;

  void Start() override;
  void OnDisable() override;

  void SetUI(bool isWin);
  void ActiveButtons(bool active);
  // Fills the bar to the player's progress over 1 s; a level gained fills it to the end first.
  void FillNewExp();
  void SetStartStateLvFill();
  void OnLevelUpPLayer();
  void OnUnlockDone();
  void OnHome();
  void OnReplay();
  void OnNext();
  void LogFireBaseBtn(const std::string& text);
  // text + "_" + the mode's name in lower case, + "_win" or "_lose" in career.
  static std::string ButtonEventName(const std::string& text, const LevelModel& level, bool isWin);

  void Refs(engine::RefVisitor& visit) override;

  static constexpr float kFillSeconds = 1;

 protected:
  void ShowStart() override;
  void ShowCompleted() override;
  void SetupButtons() override;

 private:
  LevelModel* Level() const;
  // The player level for the experience before the ride.
  int OldLevel() const;
  void TakeReferences();
  void FillTo(float from, float to, float seconds, std::function<void()> onComplete);
};

}  // namespace Orvane
