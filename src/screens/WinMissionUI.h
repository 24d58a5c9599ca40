#pragma once
#include <string>

#include "engine/core/Routine.h"
#include "engine/ui/UiParticleSystem.h"
#include "screens/RideResultScreen.h"

namespace Orvane {

struct LevelModel;

// The result of a career or time-trial ride, won or lost: the mission, the player level, the
// experience, the distance and the cash, with the doubling offer on a win.
class WinMissionUI : public engine::ComponentOf<WinMissionUI, RideResultScreen> {
 public:
  static constexpr const char* kLayout = "WinMissionUI";

  std::string strWin = "MISSION PASSED!";
  std::string strLose = "MISSION FAILED!";
  engine::Ref<engine::Text> TxtExp, TxtWinLose, TxtDistance, TxtMissionName, TxtReward;
  engine::Ref<engine::Button> BtnReplay;
  engine::Ref<engine::UiParticleSystem> particleWin;
  engine::Ref<engine::GameObject> iconPoint;
  bool isWin = false;
  bool isBackToSellect = false;

  void BindParts(const ScreenParts& parts) override;

  void SetStartUI(bool win);
  void SetMissionName();
  void SetInteractBtnNext(bool interactable);
  void checkIconRank();
  void ActiveButtons(bool active) override;
  void OnNext() override;
  void OnLevelUpPLayer() override;

  // The mission line of the result ("" leaves the text as it is).
  static std::string MissionText(const LevelModel& level);

 protected:
  ADTYPE RewardReason() const override { return ADTYPE::X2_COMPLETE_CAREER; }
  engine::Text* RewardText() const override { return TxtReward.Get(); }
  void ShowDoubled() override;
  engine::Button* ReplayButton() const override { return BtnReplay.Get(); }
  std::string LogSuffix(MODE_TYPE mode) const override;

 private:
  engine::Routine NextAfter(float seconds);

  bool doubled_ = false;
};

}  // namespace Orvane
