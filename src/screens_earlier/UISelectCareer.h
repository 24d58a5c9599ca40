#pragma once
#include <string>
#include <vector>

#include "core/data/LevelModel.h"
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollSnap.h"
#include "engine/ui/Text.h"

namespace Orvane {

class UILvCareerItem;

// The earlier career screen: the career levels (the career mode's own, else its first campaign's) in
// a snapping list, the chosen level's mission and rewards, the player's bike, and the race button.
class UISelectCareer : public engine::ComponentOf<UISelectCareer, PopupBase> {
 public:
  static constexpr const char* kLayout = "UISelectCareer";

  // Its second child is the ready mark.
  engine::Ref<engine::Button> btnRace;
  engine::Ref<engine::Button> btnChange;
  // Difficulty buttons, each with its highlight as first child.
  std::vector<engine::Ref<engine::Button>> btnHardLv;
  engine::Ref<engine::Text> txtBikeName;
  engine::Ref<engine::Image> imgBikeThumb;
  engine::Ref<engine::Text> txtMap;
  engine::Ref<engine::Text> txtTime;
  engine::Ref<engine::Text> txtRoad;
  engine::Ref<engine::Text> txtMisson;
  engine::Ref<engine::Text> txtBonus;
  engine::Ref<engine::Text> txtMissionReward;
  engine::Ref<engine::Text> txtBonusReward;
  // Child 0 is not a level; child i is the row of level i.
  engine::Ref<engine::GameObject> ListLevel;
  engine::Ref<engine::ScrollSnap> scrollSnap;
  // A career level of the data manager; null before one is chosen.
  LevelModel* curLv = nullptr;

  void BindParts(const ScreenParts& parts) override;

  void SetUpUiLevel();
  // The bike the player owns and rides.
  void UpdateUiBikeInfo();
  void OnSelectHardLevel(int id);
  void OnChooseHighestLevelUnlock();
  void OnSelectLevel(int id);
  void UpdateUiMissonInfo(const LevelModel& lv);
  void UpdateBtnRace(bool active);
  static std::string GetRoadName(const LevelModel& lv);
  void OnRace();
  void OnChangeBike();
  void StartLevel(LevelModel& level);
  // Brings the level's row to the middle of the list.
  void SnapToLevel(int id);

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;
  void SetupButtons() override;

 private:
  UILvCareerItem* Row(int id) const;
  static LevelModel* CareerLevel(int id);

  std::vector<engine::Ref<UILvCareerItem>> rows_;
};

}  // namespace Orvane
