#pragma once
#include <string>
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/core/Routine.h"
#include "engine/math/Color.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/TweenAnimation.h"
#include "engine/ui/UiParticleSystem.h"
#include "ride/progression/ICalculatorHud.h"

class BikeController;
class IngameCalculator;
class InputController;

namespace Orvane {

struct LevelModel;
class ScoreAddUISpawner;
class ScoreNearMiss;

// The in-ride HUD: the count-down, the speedometer, the mission line and its progress, the
// score, distance and time, the high-speed, opposite-lane and combo panels, the boost markers,
// the wheelie gauge, the crash indicator, the pause button, the floating "+" labels, the win and
// lose banners and the first-time hints. The ride drives it; it reads the calculator's figures
// each physics step and changes none of them but the wheelie refill flag.
class GameplayUI : public engine::ComponentOf<GameplayUI, PopupBase>, public ICalculatorHud {
 public:
  static constexpr const char* kLayout = "GameplayUI";
  static constexpr const char* challengeIn = "ChallengeUI";
  static constexpr const char* challengeOut = "ChallengeOut";
  static constexpr const char* ingame = "CtrlInGame";
  static constexpr const char* result = "MissionComplete";
  static constexpr const char* countdown = "CountDown";
  static constexpr int maxAng = -230;
  // The wheelie gauge's fill when empty and when full.
  static constexpr float kLiftEmpty = 0.12f;
  static constexpr float kLiftFull = 0.755f;

  engine::Ref<engine::Animator> AniChallengeUI, AniCountDown, AniIngame, AniMissionWin, AniMissionLose;
  engine::Ref<engine::Text> txtMissionNameChallenge, txtMissionName;
  engine::Ref<engine::Text> txtCurDis, txtTimeLeft, txtRemaining, txtScore;
  engine::Ref<engine::Slider> misFill;
  engine::Ref<engine::GameObject> TransProgress, TransTimeLeft, TransRemain, TransScore;
  engine::Ref<engine::UiParticleSystem> ParComplete;
  std::vector<engine::Ref<engine::GameObject>> TransBoost;
  engine::Ref<engine::GameObject> TransOppoLane, TransHighSpeed, TransCombo;
  engine::Ref<engine::Text> txtOppoLane, txtHighSpeed, txtCombo;
  engine::Ref<engine::Image> comboFillImg;
  engine::Ref<ScoreAddUISpawner> scoreSpawner;
  engine::Ref<ScoreNearMiss> scoreNearMiss;
  engine::Ref<engine::GameObject> leftPos, rightPos, centerPos;
  std::vector<engine::Color> ScoreColor{{1, 0.84f, 0.2f, 1}, {0.35f, 0.9f, 1, 1}};
  engine::Ref<engine::GameObject> TransWin, TransLose;
  engine::Ref<engine::Image> liftFillImg;
  engine::TweenHandle Lifting;
  engine::Ref<engine::TweenAnimation> AnimWheelie;
  engine::Ref<engine::Text> txtDSpeed;
  engine::Ref<engine::GameObject> TransSpeedNeedle;
  engine::Ref<engine::Button> BtnPause;
  engine::Ref<engine::GameObject> TransBreak;
  engine::Ref<engine::GameObject> TransTutGas, TransTutHighSpeed;
  engine::Ref<BikeController> bike;
  engine::Ref<InputController> bikeInput;
  engine::Ref<IngameCalculator> ingameCal;
  engine::Ref<engine::Text> txtComplete;
  bool isOutChallenge = false;

  void BindParts(const ScreenParts& parts) override;
  void OnDestroy() override;
  void Update() override;
  void FixedUpdate() override;

  void StartIngameAnim();
  void CountDownDoneAnim();
  void ShowIngameAnim(bool play);
  void OnBreak(bool isBrake);
  void AnimResume();
  void ShowWin();
  void ShowLose();
  void SetTxtComplete(bool passed);
  void HideBtnPause();
  void OnPause();
  void OnPauseOpenApp();
  void ChangeColorScore(int index);
  void HideAllTut();
  engine::Routine OnTutGas();
  void RefillLift();
  void CountDownLift();

  // The calculator's calls.
  void UpdateNeedle(float speed) override;
  void ShowHighSpeed(bool show) override;
  void ShowOppoLane(bool show) override;
  void ShowCombo(bool show) override;
  void SetBoostScore(int lv) override;
  void CountDownCombo() override;
  void SpawnScoreUI(int dirIndex, int score) override;
  void SpawnTimeUI(int dirIndex, float time) override;
  void SpawnTextUI(int dirIndex) override;
  void ParticleCompleteMission() override;
  void ShowTimeOutOffer() override;

  // The mission line of the HUD for a level ("" keeps the level's name).
  static std::string MissionText(const LevelModel& level);
  // The progress text "done/target" while scoring ("" leaves the text as it is).
  static std::string RemainingText(const LevelModel& level, const IngameCalculator& calculator);

 protected:
  void SetupButtons() override;
  void ShowStart() override;

 private:
  void SetUIStart();
  void SetMissionName();
  void SetMusicIngame();
  void UpdateTexts(const IngameCalculator& calculator);
  void ShowPauseButton(bool show);
  void SpawnLabel(int dirIndex, const std::string& label, const engine::Color& color);
  engine::Routine ShowIngameAfter(float seconds);
  engine::Routine WheelieReadyPulse();
  engine::Routine PlayWheelieBackwardsAfter(float seconds);
  engine::Routine TutHighSpeed();
  engine::Routine LogAfterRealtime(std::string event, float seconds);
  bool MissionMode() const;

  engine::TweenHandle comboDrain_;
  engine::RoutineHandle pulse_;
  engine::RoutineHandle showIngame_;
};

}  // namespace Orvane
