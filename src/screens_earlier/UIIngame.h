#pragma once
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "core/data/GameEnums.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class BikeController;
class IngameCalculator;
class InputController;

namespace Orvane {

struct LevelModel;
class ScoreAddUISpawner;
class ScoreNearMiss;

// The earlier in-ride HUD: it reads the ride calculator every physics step while shown, runs the
// start and resume count-downs, the mission and banner slides, the wheelie gauge, the combo timer,
// the collected-letters and completed-quest banners and the score pop-ups.
class UIIngame : public engine::ComponentOf<UIIngame, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIIngame";
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::Button> pauseBtn;
  std::vector<engine::Ref<engine::Button>> btnNoSound;
  engine::Ref<engine::Text> txtMissionName;
  engine::Ref<engine::Text> txtRemainName;
  engine::Ref<engine::Text> txtRemaining;
  engine::Ref<engine::Text> txtCurSpeed;
  engine::Ref<engine::Text> txtHighSpeed;
  engine::Ref<engine::Text> txtOppoLane;
  engine::Ref<engine::Text> txtCurDis;
  engine::Ref<engine::Text> txtScore;
  engine::Ref<engine::Text> txtTimeLeft;
  engine::Ref<engine::Text> txtCombo;
  engine::Ref<engine::Text> txtQuestComplete;
  engine::Ref<engine::Text> txtCashEndless;
  engine::Ref<engine::Text> txtGoldEndless;
  engine::Ref<engine::Text> txtCollectText;
  engine::Ref<engine::Image> CountDown;
  std::vector<std::string> lstCountDown = {"countdown_3", "countdown_2", "countdown_1", "countdown_go"};
  engine::Ref<engine::GameObject> Score, Mission, MissionInfo, LevelProgress, HighSpeed, OppoLane, Combo, CompleteQuest,
      ColectText, WheelieBtn, CashGem, ProgressPart, RemainingPart, checkPointList;
  // 0: score pop-ups, 1: time pop-ups.
  std::vector<engine::Color> ScoreColor;
  engine::Ref<engine::Image> liftFillImg;
  engine::Ref<engine::Image> comboFillImg;
  engine::Color collectedTextColor{1, 0.8f, 0.1f, 1};
  // The pool of pop-ups and their template.
  engine::Ref<ScoreAddUISpawner> scoreSpawner;
  engine::Ref<ScoreNearMiss> scoreNearMiss;
  engine::Ref<engine::GameObject> leftPos, rightPos, centerPos;
  engine::Ref<BikeController> bike;
  engine::Ref<InputController> bikeInput;
  engine::Ref<IngameCalculator> ingameCal;
  int moveX = 400;
  int moveX2 = 600;
  int moveY = 250;
  int moveXHideQuest = 50;
  int moveXShowQuest = -66;
  std::deque<std::string> questComplete;
  bool isShowQuestCom = false;
  engine::TweenHandle Lifting;

  void FixedUpdate() override;

  void ResetUi();
  void ResetLiftCountDown();
  void UpdateCashGemEndless(int cash, int gold);
  engine::Routine AnimStartLevel(std::function<void()> onComplete = {});
  engine::Routine AnimResume();
  engine::Routine AnimUiModeCareer();
  void SetMissionName();
  void SetCheckPointProgress();
  void SetUiMode();
  engine::GameObject* GetPosSpawn(int index) const;
  void ShowWheelieBtn(bool active);
  void CountDownCombo();
  void RefillLift();
  void CountDownLift();
  // Colours the score text with entry index - 1 of ScoreColor; other indices are ignored.
  void ChangeColorScore(int index);
  void ShowOppoLane();
  void HideOppoLane();
  void ShowHighSpeed();
  void HideHighSpeed();
  void ShowCombo();
  void HideCombo();
  void ShowCollectText(const std::string& text, int count);
  void HideCollectText();
  void ShowCompleteQuest(const std::string& questName);
  void HideCompleteQuest();
  void SpawnScoreUI(int dirIndex, int score);
  void SpawnTimeUI(int dirIndex, float time);
  void OnPause();

  // Each character wrapped in a colour tag: the first count in the collected colour, the rest white.
  static std::string CollectRichText(const std::string& text, int count, const engine::Color& collected);

  void Refs(engine::RefVisitor& visit) override;

  static constexpr float kCountDownStep = 0.75f;
  static constexpr float kSlideSeconds = 0.5f;
  static constexpr float kBannerSeconds = 0.2f;

 protected:
  void ShowStart() override;
  void SetupButtons() override;

 private:
  LevelModel* Level() const;
  MODE_TYPE ModeOfLevel() const;
  void TakeRideReferences();
  engine::Routine PlayCountDown();
  engine::Routine ShowCollect();
  engine::Routine ShowQuestQueue();
  void ShowBanner(engine::GameObject* banner);
  void HideBanner(engine::GameObject* banner);
  void SpawnPopup(int dirIndex, const std::string& text, size_t colorIndex);
  engine::RoutineHandle collect_;
};

}  // namespace Orvane
