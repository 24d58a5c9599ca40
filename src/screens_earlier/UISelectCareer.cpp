/*
 * Lists the career levels, shows the chosen one's details and starts it. BindParts builds the
 * rows, and ShowStart fills them and then selects the highest unlocked level. OnSelectLevel is the
 * centre: it sets curLv, frames the row, writes the mission texts and sets the race button, and
 * OnRace later rides curLv. Level ids count from 1, while the row list counts from 0; Row does the
 * conversion.
 */
#include "screens_earlier/UISelectCareer.h"

#include "core/data/DataManager.h"
#include "core/nav/Navigation.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UILvCareerItem.h"

namespace Orvane {

namespace {

// The layout's rows are Level1 to Level15 and its difficulty buttons Hard1 to Hard3.
constexpr int kLevelRows = 15;
constexpr int kDifficulties = 3;

}  // namespace

void UISelectCareer::BindParts(const ScreenParts& parts) {
  btnRace = parts.Get<engine::Button>("Info/btnRace");
  btnChange = parts.Get<engine::Button>("Bike/btnChange");
  for (int i = 1; i <= kDifficulties; ++i) {
    // Added even when the button is not found, so that index i keeps standing for difficulty i +
    // 1.
    btnHardLv.emplace_back(parts.Get<engine::Button>("Info/Hard/Hard" + std::to_string(i)));
  }
  txtBikeName = parts.Get<engine::Text>("Bike/txtBikeName");
  imgBikeThumb = parts.Get<engine::Image>("Bike/imgBikeThumb");
  txtMap = parts.Get<engine::Text>("Info/txtMap");
  txtTime = parts.Get<engine::Text>("Info/txtTime");
  txtRoad = parts.Get<engine::Text>("Info/txtRoad");
  txtMisson = parts.Get<engine::Text>("Info/txtMisson");
  txtBonus = parts.Get<engine::Text>("Info/txtBonus");
  txtMissionReward = parts.Get<engine::Text>("Info/txtMissionReward");
  txtBonusReward = parts.Get<engine::Text>("Info/txtBonusReward");
  ListLevel = parts.Object("Levels/Viewport/ListLevel");
  scrollSnap = parts.Get<engine::ScrollSnap>("Levels");
  for (int i = 1; i <= kLevelRows; ++i) {
    const std::string path = "Levels/Viewport/ListLevel/Level" + std::to_string(i);
    engine::GameObject* object = parts.Object(path);
    // A row that is not found is left out of rows_, and the ones after it move up by one. Row and
    // SetUpUiLevel go by position in rows_, not by the object's name.
    if (!object) continue;
    auto* row = object->AddComponent<UILvCareerItem>();
    row->btnRow = object->GetComponent<engine::Button>();
    row->btnChoose = parts.Get<engine::Button>(path + "/btnChoose");
    row->Lock = parts.Object(path + "/Lock");
    row->Choose = parts.Object(path + "/Choose");
    row->DoneAll = parts.Object(path + "/DoneAll");
    row->NotDoneBonus = parts.Object(path + "/NotDoneBonus");
    row->PowerRequire = parts.Object(path + "/PowerRequire");
    row->PowerPart = parts.Object(path + "/PowerPart");
    row->InfoPart = parts.Object(path + "/InfoPart");
    row->Name = parts.Get<engine::Text>(path + "/Name");
    row->HScore = parts.Get<engine::Text>(path + "/InfoPart/Score/HScore");
    row->PowerRecomend = parts.Get<engine::Text>(path + "/PowerPart/PowerRecomend");
    // The row gets a way back to this screen.
    row->screen = this;
    rows_.emplace_back(row);
  }
}

void UISelectCareer::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnRace.Get(), this, [this] { OnRace(); });
  EarlierUi::OnClick(btnChange.Get(), this, [this] { OnChangeBike(); });
  for (size_t i = 0; i < btnHardLv.size(); ++i) {
    // The index is captured by value, so each button keeps its own number: index 0 selects
    // difficulty 1, index 2 difficulty 3.
    EarlierUi::OnClick(btnHardLv[i].Get(), this, [this, i] { OnSelectHardLevel(static_cast<int>(i) + 1); });
  }
}

void UISelectCareer::ShowStart() {
  PopupBase::ShowStart();
  if (!data()) return;
  // The rows are filled before a level is chosen, since the choice frames one of them. Difficulty
  // goes back to 1 at each show.
  SetUpUiLevel();
  UpdateUiBikeInfo();
  OnSelectHardLevel(1);
  OnChooseHighestLevelUnlock();
}

// Looks among the career mode's own levels first and then in the first campaign only; later
// campaigns are not searched. Gives null without a data manager, without a career mode or when
// neither place has the id.
LevelModel* UISelectCareer::CareerLevel(int id) {
  DataManager* manager = DataManager::Instance();
  ModeModel* career = manager ? manager->GetMode(MODE_TYPE::CAREER) : nullptr;
  if (!career) return nullptr;
  if (LevelModel* own = career->GetLevel(id)) return own;
  // Career levels held in campaigns: the first campaign's, as the highest open level is found.
  return career->campaigns.empty() ? nullptr : career->campaigns.front().GetLevel(id);
}

// Turns a level id into a row: 1 is index 0. Ids below 1 or above the number of rows give null, so
// callers can pass any id but have to check the result.
UILvCareerItem* UISelectCareer::Row(int id) const {
  return id >= 1 && id <= static_cast<int>(rows_.size()) ? rows_[id - 1].Get() : nullptr;
}

void UISelectCareer::SetUpUiLevel() {
  for (int id = 1; id <= static_cast<int>(rows_.size()); ++id) {
    UILvCareerItem* row = Row(id);
    if (!row) continue;
    const LevelModel* level = CareerLevel(id);
    // Rows beyond the last existing level are hidden: with 10 levels, rows 11 to 15 do not show.
    row->gameObject()->SetActive(level != nullptr);
    if (level) row->SetUp(*level);
  }
}

void UISelectCareer::UpdateUiBikeInfo() {
  DataManager* manager = data();
  const BikeModel* bike = manager ? manager->CurrentBike() : nullptr;
  if (!bike) return;
  EarlierUi::SetText(txtBikeName.Get(), bike->Name);
  if (imgBikeThumb) imgBikeThumb->sprite = bike->Thumb;
}

void UISelectCareer::OnSelectHardLevel(int id) {
  for (size_t i = 0; i < btnHardLv.size(); ++i) {
    engine::GameObject* button = btnHardLv[i] ? btnHardLv[i]->gameObject() : nullptr;
    // The highlight is the button's first child. Id 2 lights index 1 and turns the others off; a
    // button without children is passed over.
    if (button && button->childCount() > 0) button->GetChild(0)->SetActive(static_cast<int>(i) == id - 1);
  }
}

void UISelectCareer::OnChooseHighestLevelUnlock() {
  DataManager* manager = data();
  const LevelModel* highest = manager ? manager->HighestLevelUnlock() : nullptr;
  // With no unlocked level to be found, nothing is selected here and curLv keeps its value, which
  // is null on a first show.
  if (!highest) return;
  OnSelectLevel(highest->ID);
  SnapToLevel(highest->ID);
}

void UISelectCareer::SnapToLevel(int id) {
  // The id is passed without subtracting 1, unlike in Row, because child 0 of the list is not a
  // level and level 1 is therefore child 1.
  if (scrollSnap) scrollSnap->GoToPanel(id);
}

void UISelectCareer::OnSelectLevel(int id) {
  LevelModel* level = CareerLevel(id);
  // An id without a level leaves the earlier selection, its texts and the race button in place.
  if (!level) return;
  curLv = level;
  for (int row = 1; row <= static_cast<int>(rows_.size()); ++row) {
    // All rows are gone through, so the row framed before loses its frame in the same pass.
    if (UILvCareerItem* item = Row(row)) item->SetChoose(row == id);
  }
  UpdateUiMissonInfo(*curLv);
  // A locked level can be selected and read about, but the race button is off for it.
  UpdateBtnRace(curLv->Unlock);
}

void UISelectCareer::UpdateUiMissonInfo(const LevelModel& lv) {
  EarlierUi::SetText(txtMap.Get(), std::string(EnumName(lv.MapType)));
  EarlierUi::SetText(txtTime.Get(), std::string(EnumName(lv.MapTime)));
  EarlierUi::SetText(txtRoad.Get(), GetRoadName(lv));
  EarlierUi::SetText(txtMisson.Get(), "");
  // A bonus of 10 reads "Complete the mission 10 seconds earlier".
  EarlierUi::SetText(txtBonus.Get(),
                     "Complete the mission " + std::to_string(lv.TimeEarlierBonus) + " seconds earlier");
  EarlierUi::SetText(txtMissionReward.Get(), std::to_string(lv.BaseCash));
  EarlierUi::SetText(txtBonusReward.Get(), std::to_string(lv.BonusGold));
}

std::string UISelectCareer::GetRoadName(const LevelModel& lv) {
  // Anything other than ONE_LANE counts as two lanes, so a road type added later would read "two
  // lane" until it gets its own case.
  return lv.RoadType != ROAD_TYPE::ONE_LANE ? "two lane" : "one lane";
}

void UISelectCareer::UpdateBtnRace(bool active) {
  if (!btnRace) return;
  engine::GameObject* button = btnRace->gameObject();
  // The ready mark is the second child, hence the check for more than one child. Mark and
  // interactable change together, so the look matches what the button does.
  if (button->childCount() > 1) button->GetChild(1)->SetActive(active);
  btnRace->interactable = active;
}

void UISelectCareer::OnRace() {
  // Asks for the lock again, so a call that does not come from the button cannot start a locked
  // level either.
  if (!curLv || !curLv->Unlock) return;
  if (Navigation* navigation = Navigation::Current()) navigation->StartLevel(curLv);
}

void UISelectCareer::OnChangeBike() {
  if (UIManager* ui = UIManager::Required("changing the bike")) ui->ChangeBike();
}

// Starts the level the caller passes, whatever curLv is, and records its id as the player's
// current level. The id is stored and saved even when there is no navigation to start the ride.
void UISelectCareer::StartLevel(LevelModel& level) {
  if (Navigation* navigation = Navigation::Current()) navigation->StartLevel(&level);
  if (DataManager* manager = data()) {
    manager->playerModel().currentLevel = level.ID;
    manager->Save();
  }
}

// curLv is not visited: it is a plain pointer to a level that the data manager holds, not a Ref.
void UISelectCareer::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(btnRace);
  visit(btnChange);
  for (auto& button : btnHardLv) visit(button);
  visit(txtBikeName);
  visit(imgBikeThumb);
  visit(txtMap);
  visit(txtTime);
  visit(txtRoad);
  visit(txtMisson);
  visit(txtBonus);
  visit(txtMissionReward);
  visit(txtBonusReward);
  visit(ListLevel);
  visit(scrollSnap);
  for (auto& row : rows_) visit(row);
}

}  // namespace Orvane
