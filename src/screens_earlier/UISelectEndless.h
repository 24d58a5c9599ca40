#pragma once
#include <vector>

#include "core/data/MapModel.h"
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

struct LevelModel;
struct ModeModel;
class UIItemMap;

// The earlier free-play screen: map, time of day and road direction for a mode without career
// levels, the player's bike and results, and the race button, which rides the mode chosen.
class UISelectEndless : public engine::ComponentOf<UISelectEndless, PopupBase> {
 public:
  static constexpr const char* kLayout = "UISelectEndless";

  engine::Ref<engine::Text> txtbikeName;
  engine::Ref<engine::Image> imgbikeThumb;
  engine::Ref<engine::Text> txtLastResultName;
  engine::Ref<engine::Text> txtBestResultName;
  engine::Ref<engine::Text> txtLastResult;
  engine::Ref<engine::Text> txtBestResult;
  std::vector<engine::Ref<UIItemMap>> tranMap;
  std::vector<engine::Ref<UIItemMap>> tranTime;
  // One way, then two way; each with its highlight as first child; the two-way button's second
  // child is its lock, whose first child is the lock's text.
  std::vector<engine::Ref<engine::Button>> tranRoad;
  engine::Ref<engine::Button> btnRace;
  engine::Ref<engine::Button> btnChange;
  engine::Ref<engine::Button> btnOneWay;
  engine::Ref<engine::Button> btnTwoWay;
  int curMap = 0;
  int curTime = 0;
  bool isOneWay = true;
  // The mode the screen selects for (the catalogue's mode ID).
  int modeId = 0;

  // The time of day of the map with that ID, or null.
  static TimeMap* FindTime(MapModel& map, int id);

  void BindParts(const ScreenParts& parts) override;

  void UpdateUIBikeInfor();
  void UpdateEndlessInfo();
  void UpdateMapUi();
  void UpdateTimeUi();
  void UpdateRoadUi();
  void UpdateBtnRace();
  void OnSelectMap(int id);
  void OnSelectTime(int id);
  void OnSelectRoad(int id);
  void OnRace();
  void OnChangeBike();
  // A map or a time was bought: its rows and the race button are drawn again.
  void OnThemeBought(bool time);
  // The level a ride of the mode starts with; null when the mode has none.
  LevelModel* LevelToRide() const;

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;
  void SetupButtons() override;

 private:
  ModeModel* Mode() const;
  int TwoWayLevel() const;
  int PlayerLevel() const;
  static void Frame(const std::vector<engine::Ref<UIItemMap>>& rows, int id);
};

}  // namespace Orvane
