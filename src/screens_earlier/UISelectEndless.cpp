/*
 * Lets the player put together a ride from a map, a time of day and a road direction for the mode
 * in modeId, which has to be set before the screen is shown. Each choice is kept in curMap,
 * curTime or isOneWay, moves its frame and ends in UpdateBtnRace, which shows the race button only
 * when the whole combination can be ridden. OnRace then passes the three choices on with the
 * mode's level. Ids count from 1, and 0 in curMap or curTime means that nothing is chosen yet.
 */
#include "screens_earlier/UISelectEndless.h"

#include "core/data/DataManager.h"
#include "core/nav/Navigation.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIItemMap.h"

namespace Orvane {

namespace {

constexpr int kMapRows = 4;
constexpr int kTimeRows = 3;

// Makes one row for either list, maps or times, which share the same component and child names.
// Gives null when the layout has no such object.
UIItemMap* BindRow(const ScreenParts& parts, const std::string& path, UISelectEndless* screen) {
  engine::GameObject* object = parts.Object(path);
  if (!object) return nullptr;
  auto* row = object->AddComponent<UIItemMap>();
  row->Name = parts.Get<engine::Text>(path + "/Name");
  row->Thumb = parts.Get<engine::Image>(path + "/Thumb");
  row->Lock = parts.Object(path + "/Lock");
  row->Choose = parts.Object(path + "/Choose");
  row->ButtonSelect = object->GetComponent<engine::Button>();
  row->ButtonBuy = parts.Get<engine::Button>(path + "/Lock/Cash");
  // Extra and LockBG are optional. They are asked for only when the child is there, and otherwise
  // the row's references stay unset.
  if (object->FindChild("Extra")) row->Extra = parts.Object(path + "/Extra");
  if (object->FindChild("LockBG")) row->LockBG = parts.Object(path + "/LockBG");
  row->screen = screen;
  return row;
}

}  // namespace

// Compares IDs and not positions. The pointer leads into the map's own list, so it must not be
// kept across a change to Times.
TimeMap* UISelectEndless::FindTime(MapModel& map, int id) {
  for (TimeMap& time : map.Times) {
    if (time.ID == id) return &time;
  }
  return nullptr;
}

void UISelectEndless::BindParts(const ScreenParts& parts) {
  txtbikeName = parts.Get<engine::Text>("Bike/txtbikeName");
  imgbikeThumb = parts.Get<engine::Image>("Bike/imgbikeThumb");
  btnChange = parts.Get<engine::Button>("Bike/btnChange");
  txtLastResultName = parts.Get<engine::Text>("Result/txtLastResultName");
  txtBestResultName = parts.Get<engine::Text>("Result/txtBestResultName");
  txtLastResult = parts.Get<engine::Text>("Result/txtLastResult");
  txtBestResult = parts.Get<engine::Text>("Result/txtBestResult");
  // A null from BindRow is stored too, so index i always stands for id i + 1; users of the lists
  // therefore check each entry.
  for (int i = 1; i <= kMapRows; ++i) tranMap.emplace_back(BindRow(parts, "Maps/Map" + std::to_string(i), this));
  for (int i = 1; i <= kTimeRows; ++i) tranTime.emplace_back(BindRow(parts, "Times/Time" + std::to_string(i), this));
  btnOneWay = parts.Get<engine::Button>("Road/btnOneWay");
  btnTwoWay = parts.Get<engine::Button>("Road/btnTwoWay");
  // Has to follow the two lookups above, because it copies their results. The order matters: index
  // 0 answers to road id 1 and index 1 to road id 2.
  tranRoad = {btnOneWay, btnTwoWay};
  btnRace = parts.Get<engine::Button>("btnRace");
}

void UISelectEndless::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnOneWay.Get(), this, [this] { OnSelectRoad(1); });
  EarlierUi::OnClick(btnTwoWay.Get(), this, [this] { OnSelectRoad(2); });
  EarlierUi::OnClick(btnRace.Get(), this, [this] { OnRace(); });
  EarlierUi::OnClick(btnChange.Get(), this, [this] { OnChangeBike(); });
}

void UISelectEndless::ShowStart() {
  PopupBase::ShowStart();
  if (!data()) return;
  UpdateUIBikeInfor();
  UpdateEndlessInfo();
  UpdateMapUi();
  // Each show starts again from map 1, time 1 and one way. The map comes first because it decides
  // which times are listed. On a first show the race button is left alone until the time is set
  // too, and the last call judges the full combination.
  OnSelectMap(1);
  OnSelectTime(1);
  OnSelectRoad(1);
}

ModeModel* UISelectEndless::Mode() const {
  DataManager* manager = data();
  return manager ? manager->GetMode(modeId) : nullptr;
}

LevelModel* UISelectEndless::LevelToRide() const {
  DataManager* manager = data();
  return manager ? manager->GetLevelNonCareer(modeId) : nullptr;
}

// Without a mode the required level is 0, which a player of level 0 already meets.
int UISelectEndless::TwoWayLevel() const {
  const ModeModel* mode = Mode();
  return mode ? mode->TwoWayUnlockLv : 0;
}

// Without a player the level counts as 0, so a two-way road that asks for level 5 stays locked.
int UISelectEndless::PlayerLevel() const { return _player ? _player->playerExpLv : 0; }

void UISelectEndless::UpdateUIBikeInfor() {
  DataManager* manager = data();
  const BikeModel* bike = manager ? manager->CurrentBike() : nullptr;
  if (!bike) return;
  EarlierUi::SetText(txtbikeName.Get(), bike->Name);
  if (imgbikeThumb) imgbikeThumb->sprite = bike->Thumb;
}

void UISelectEndless::UpdateEndlessInfo() {
  const ModeModel* mode = Mode();
  if (!mode || !_player) return;
  // Both names and both values are written together, so a score heading never stands over a
  // distance.
  auto show = [this](const char* lastName, const char* bestName, const std::string& last, const std::string& best) {
    EarlierUi::SetText(txtLastResultName.Get(), lastName);
    EarlierUi::SetText(txtBestResultName.Get(), bestName);
    EarlierUi::SetText(txtLastResult.Get(), last);
    EarlierUi::SetText(txtBestResult.Get(), best);
  };
  switch (mode->Mode) {
    case MODE_TYPE::ENDLESS:
      show("Score", "Best score", EarlierUi::Fixed(_player->lastEndlessScore, 0),
           EarlierUi::Fixed(_player->bestEndlessScore, 0));
      break;
    case MODE_TYPE::TIME_TRIAL:
      show("Score", "Best score", EarlierUi::Fixed(_player->lastTimeTrialScore, 0),
           EarlierUi::Fixed(_player->bestTimeTrialScore, 0));
      break;
    case MODE_TYPE::FREE_RIDE:
      show("Distance", "Best distance", EarlierUi::Fixed(_player->lastFreeRideDis, 2) + " km",
           EarlierUi::Fixed(_player->bestFreeRideDis, 2) + " km");
      break;
    // Other modes have no results here, and the four texts stay as they are.
    default:
      break;
  }
}

void UISelectEndless::UpdateMapUi() {
  DataManager* manager = data();
  for (size_t i = 0; i < tranMap.size(); ++i) {
    UIItemMap* row = tranMap[i].Get();
    // Row index 0 asks for map 1. A row without a map is hidden, and so are all rows when there is
    // no data manager.
    const MapModel* map = manager ? manager->GetMap(static_cast<int>(i) + 1) : nullptr;
    if (!row) continue;
    row->gameObject()->SetActive(map != nullptr);
    if (map) row->SetUp(*map);
  }
}

void UISelectEndless::UpdateTimeUi() {
  DataManager* manager = data();
  MapModel* map = manager ? manager->GetMap(curMap) : nullptr;
  for (size_t i = 0; i < tranTime.size(); ++i) {
    UIItemMap* row = tranTime[i].Get();
    if (!row) continue;
    // Rows take the times by position, while a selection is looked up by ID. Frame and the race
    // button agree only if a map's times have the IDs 1, 2, 3 in that order. A map with two times
    // hides the third row.
    const bool listed = map && i < map->Times.size();
    row->gameObject()->SetActive(listed);
    if (listed) row->SetUp(*map, map->Times[i]);
  }
}

void UISelectEndless::UpdateRoadUi() {
  const int level = TwoWayLevel();
  engine::GameObject* twoWay = btnTwoWay ? btnTwoWay->gameObject() : nullptr;
  engine::GameObject* lock = twoWay && twoWay->childCount() > 1 ? twoWay->GetChild(1) : nullptr;
  if (!lock) return;
  // Locked strictly below the required level: with 5 required, level 4 sees the lock and level 5
  // does not. UpdateBtnRace has to use the same limit, or the lock and the race button would
  // disagree.
  lock->SetActive(PlayerLevel() < level);
  if (lock->childCount() > 0) {
    EarlierUi::SetText(lock->GetChild(0)->GetComponent<engine::Text>(), "PLAYER LV." + std::to_string(level));
  }
}

void UISelectEndless::UpdateBtnRace() {
  // Until both a map and a time have been chosen, the button keeps the state it has.
  if (curMap == 0 || curTime == 0 || !btnRace) return;
  DataManager* manager = data();
  MapModel* map = manager ? manager->GetMap(curMap) : nullptr;
  // The time is looked up within the chosen map, so the same time ID can be open on one map and
  // locked or absent on another.
  const TimeMap* time = map ? FindTime(*map, curTime) : nullptr;
  // One way is open at every level; the player's level counts only for two way.
  const bool roadOpen = isOneWay || PlayerLevel() >= TwoWayLevel();
  // Map, time and road must all be open, and the mode must have a level to ride. One failing
  // condition hides the button.
  const bool ready = map && map->Unlock && time && time->Unlock && roadOpen && LevelToRide();
  btnRace->gameObject()->SetActive(ready);
}

void UISelectEndless::Frame(const std::vector<engine::Ref<UIItemMap>>& rows, int id) {
  for (size_t i = 0; i < rows.size(); ++i) {
    // Id 2 frames index 1 and clears the rest; id 0 matches no row, so it clears them all.
    if (rows[i]) rows[i]->SetChoose(static_cast<int>(i) == id - 1);
  }
}

// A new map brings its own times, so their rows are drawn again. curTime is kept, and the race
// button is judged by that same ID on the new map.
void UISelectEndless::OnSelectMap(int id) {
  curMap = id;
  Frame(tranMap, id);
  UpdateTimeUi();
  UpdateRoadUi();
  UpdateBtnRace();
}

void UISelectEndless::OnSelectTime(int id) {
  curTime = id;
  Frame(tranTime, id);
  UpdateBtnRace();
}

void UISelectEndless::OnSelectRoad(int id) {
  // Every id other than 1 counts as two way.
  isOneWay = id == 1;
  for (size_t i = 0; i < tranRoad.size(); ++i) {
    engine::GameObject* road = tranRoad[i] ? tranRoad[i]->gameObject() : nullptr;
    if (road && road->childCount() > 0) road->GetChild(0)->SetActive(static_cast<int>(i) == id - 1);
  }
  UpdateBtnRace();
}

// The rows are set up afresh and then framed with the current choice, so buying does not change
// what is selected. The race button is judged last, as the purchase may have opened the chosen map
// or time.
void UISelectEndless::OnThemeBought(bool time) {
  if (time) {
    UpdateTimeUi();
    Frame(tranTime, curTime);
  } else {
    UpdateMapUi();
    Frame(tranMap, curMap);
  }
  UpdateBtnRace();
}

void UISelectEndless::OnRace() {
  LevelModel* level = LevelToRide();
  // Only the level is checked here. The locks on map, time and road are enforced by UpdateBtnRace
  // hiding the button, so another caller has to check them itself.
  if (!level) return;
  if (Navigation* navigation = Navigation::Current()) navigation->StartEndless(curMap, curTime, isOneWay, level);
}

void UISelectEndless::OnChangeBike() {
  if (UIManager* ui = UIManager::Required("changing the bike")) ui->ChangeBike();
}

void UISelectEndless::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(txtbikeName);
  visit(imgbikeThumb);
  visit(txtLastResultName);
  visit(txtBestResultName);
  visit(txtLastResult);
  visit(txtBestResult);
  for (auto& row : tranMap) visit(row);
  for (auto& row : tranTime) visit(row);
  // The road buttons are visited here and again below as btnOneWay and btnTwoWay, since the list
  // holds its own references to the same two buttons.
  for (auto& road : tranRoad) visit(road);
  visit(btnRace);
  visit(btnChange);
  visit(btnOneWay);
  visit(btnTwoWay);
}

}  // namespace Orvane
