/*
 * Fills the profile popup from the player's data and lets the player change avatar. BindParts has
 * to run first, since the other methods work on the references it collects; Awake then takes over
 * the avatar list, and each ShowStart redraws both halves of the profile with the chooser closed.
 * Opening the chooser sets up its rows and passes the current avatar through OnChangeAvt, the one
 * method here that stores and saves an avatar. Rows and avatars are matched by number: list index
 * 0 stands for avatar id 1.
 */
#include "screens_earlier/UIProfile.h"

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "ride/progression/ExpPlayerManager.h"
#include "screens/UITop.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIItemAvt.h"

namespace Orvane {

namespace {

// Rows are looked up as Avt1 to Avt8. An avatar with a higher id can still be shown as the current
// one, but has no row in the chooser.
constexpr int kAvatarRows = 8;

}  // namespace

void UIProfile::BindParts(const ScreenParts& parts) {
  Profile = parts.Object("Profile");
  AvtChoose = parts.Object("AvtChoose");
  btnClose = parts.Get<engine::Button>("Profile/btnClose");
  btnChooseAvt = parts.Get<engine::Button>("Profile/btnChooseAvt");
  btnCloseAvt = parts.Get<engine::Button>("AvtChoose/btnCloseAvt");
  imgAvt = parts.Get<engine::Image>("Profile/btnChooseAvt/imgAvt");
  imgExpFill = parts.Get<engine::Image>("Profile/ExpBar/imgExpFill");
  txtName = parts.Get<engine::Text>("Profile/txtName");
  txtLevel = parts.Get<engine::Text>("Profile/txtLevel");
  txtRank = parts.Get<engine::Text>("Profile/txtRank");
  txtTotalBike = parts.Get<engine::Text>("Profile/Stats/txtTotalBike");
  txtTotalLevel = parts.Get<engine::Text>("Profile/Stats/txtTotalLevel");
  txtTotalTime = parts.Get<engine::Text>("Profile/Stats/txtTotalTime");
  txtMaxSpeed = parts.Get<engine::Text>("Profile/Stats/txtMaxSpeed");
  txtTotalHighRisk = parts.Get<engine::Text>("Profile/Stats/txtTotalHighRisk");
  txtTotalCashCollect = parts.Get<engine::Text>("Profile/Stats/txtTotalCashCollect");
  for (int i = 1; i <= kAvatarRows; ++i) {
    const std::string path = "AvtChoose/AvtList/Avt" + std::to_string(i);
    engine::GameObject* object = parts.Object(path);
    // A missing object leaves no gap in AvtList: without Avt3, Avt4 moves to index 2 and shows
    // avatar 3, because the later steps go by index and not by object name.
    if (!object) continue;
    auto* row = object->AddComponent<UIItemAvt>();
    row->Thumb = parts.Get<engine::Image>(path + "/Thumb");
    row->Choose = parts.Object(path + "/Choose");
    // The whole row is the button, so it is taken from the row's own object and not from a child.
    row->btnChoose = object->GetComponent<engine::Button>();
    row->profile = this;
    AvtList.emplace_back(row);
  }
}

void UIProfile::Awake() {
  PopupBase::Awake();
  const DataManager* manager = data();
  // The catalogue's avatars are copied only into an empty list, so a list that was filled before
  // Awake is kept. GetAvatar hands out pointers into this copy, which stay valid only as long as
  // the list is not changed.
  if (AvatarData.listAvt.empty() && manager && manager->catalogue && manager->catalogue->avatars) {
    AvatarData = *manager->catalogue->avatars;
  }
}

void UIProfile::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnChooseAvt.Get(), this, [this] { OnChooseAvt(); });
  EarlierUi::OnClick(btnCloseAvt.Get(), this, [this] { OnCloseAvtChoose(); });
  EarlierUi::OnClick(btnClose.Get(), this, [this] { OnClose(); });
}

void UIProfile::ShowStart() {
  PopupBase::ShowStart();
  // Without the data manager the popup keeps the texts and pictures it has, and the chooser is
  // left as it was.
  if (!data()) return;
  UpdateUI();
  // The popup may have been hidden with the chooser still open, so it is closed again at each
  // show.
  EarlierUi::SetActive(AvtChoose.Get(), false);
}

void UIProfile::UpdateUI() {
  UpdateUIFrofile();
  UpdateInfo();
}

void UIProfile::UpdateUIFrofile() {
  if (!_player) return;
  EarlierUi::SetText(txtName.Get(), _player->name);
  EarlierUi::SetText(txtLevel.Get(), std::to_string(_player->playerExpLv));
  // A stored id that has no avatar falls back to the first avatar for the picture. Nothing is
  // written to the player here.
  const AvatarModel* avatar = AvatarOrFirst(_player->avatar);
  if (imgAvt && avatar) imgAvt->sprite = avatar->thumb;
  EarlierUi::SetText(txtRank.Get(), GetRank(_player->playerRank));
  if (const ExpPlayerManager* experience = ExpPlayerManager::Instance()) {
    EarlierUi::SetFill(imgExpFill.Get(), experience->CurExpFill());
  }
}

void UIProfile::UpdateInfo() {
  DataManager* manager = data();
  if (!manager) return;
  const PlayerModel& player = manager->playerModel();
  // Owned bikes over all bikes: 3 of 12 reads "total bike collected: 3/12".
  EarlierUi::SetText(txtTotalBike.Get(), "total bike collected: " + std::to_string(manager->BikeOwnCount()) + "/" +
                                             std::to_string(manager->TotalCar()));
  EarlierUi::SetText(txtTotalLevel.Get(), "total level success: " + std::to_string(manager->LevelCompleteCount()));
  EarlierUi::SetText(txtTotalTime.Get(), "total time drive: " + manager->TotalTimeDrive());
  EarlierUi::SetText(txtMaxSpeed.Get(), "max speed: " + std::to_string(manager->MaxSpeedAllBike()) + "km/h");
  EarlierUi::SetText(txtTotalHighRisk.Get(), "total nearmisses: " + std::to_string(player.totalNearMiss));
  EarlierUi::SetText(txtTotalCashCollect.Get(), "total cash collect: " + std::to_string(player.totalCashCollected));
}

// Searches by id and not by position, so the avatars may be listed in any order; if two share an
// id, the first one wins.
const AvatarModel* UIProfile::GetAvatar(int id) const {
  for (const AvatarModel& avatar : AvatarData.listAvt) {
    if (avatar.id == id) return &avatar;
  }
  return nullptr;
}

const AvatarModel* UIProfile::AvatarOrFirst(int id) const {
  if (const AvatarModel* avatar = GetAvatar(id)) return avatar;
  return AvatarData.listAvt.empty() ? nullptr : &AvatarData.listAvt.front();
}

// Ranks 1 to 4 run from A to D, and 5 is S. Any other number gives an empty text, which leaves the
// rank blank on screen.
std::string UIProfile::GetRank(int id) {
  switch (id) {
    case 1:
      return "A";
    case 2:
      return "B";
    case 3:
      return "C";
    case 4:
      return "D";
    case 5:
      return "S";
    default:
      return "";
  }
}

void UIProfile::OnChooseAvt() {
  EarlierUi::SetActive(AvtChoose.Get(), true);
  SetUpListAvt();
}

void UIProfile::SetUpListAvt() {
  for (size_t i = 0; i < AvtList.size(); ++i) {
    UIItemAvt* row = AvtList[i].Get();
    if (!row) continue;
    // Row index 0 asks for avatar 1, index 1 for avatar 2, and so on. A row whose avatar does not
    // exist is hidden and not set up.
    const AvatarModel* avatar = GetAvatar(static_cast<int>(i) + 1);
    row->gameObject()->SetActive(avatar != nullptr);
    if (avatar) row->SetUp(*avatar);
  }
  // Opening the chooser goes through the full change, so it also saves. If the stored id is 12 and
  // there is no such avatar, the first avatar's id replaces it in the player's data. With no
  // avatars at all, the stored id is passed on, and OnChangeAvt logs a warning and leaves it.
  if (_player) OnChangeAvt(AvatarOrFirst(_player->avatar) ? AvatarOrFirst(_player->avatar)->id : _player->avatar);
}

void UIProfile::OnChangeAvt(int id) {
  const AvatarModel* avatar = GetAvatar(id);
  // The id is checked before anything is touched, so a bad one leaves the frame, the picture and
  // the stored avatar as they were.
  if (!avatar) {
    engine::Log::Warning("[UIProfile] No avatar " + std::to_string(id) + ": the avatar stays.");
    return;
  }
  for (size_t i = 0; i < AvtList.size(); ++i) {
    // Each row is told whether it is the chosen one, which also clears the previous frame. Id 3
    // frames index 2; an id beyond the last row frames none.
    if (UIItemAvt* row = AvtList[i].Get()) row->SetChoose(static_cast<int>(i) == id - 1);
  }
  if (imgAvt) imgAvt->sprite = avatar->thumb;
  DataManager* manager = data();
  // Without the data manager the new picture still shows, but the choice is not stored.
  if (!manager) return;
  // The id has to be in the player model before Save is called, or the save would miss it.
  manager->playerModel().avatar = id;
  manager->Save();
}

void UIProfile::OnCloseAvtChoose() { EarlierUi::SetActive(AvtChoose.Get(), false); }

void UIProfile::OnClose() {
  Hide();
  if (UIManager* ui = UIManager::Required("showing the top bar")) ui->ShowPopup<UITop>(false);
}

// Hands the visitor the base class's references first, then each Ref declared in the header,
// including those inside AvtList. A Ref added to the class needs its line here too.
void UIProfile::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(Profile);
  visit(AvtChoose);
  for (auto& row : AvtList) visit(row);
  visit(btnClose);
  visit(btnCloseAvt);
  visit(btnChooseAvt);
  visit(imgAvt);
  visit(imgExpFill);
  visit(txtName);
  visit(txtLevel);
  visit(txtRank);
  visit(txtTotalBike);
  visit(txtTotalLevel);
  visit(txtTotalTime);
  visit(txtMaxSpeed);
  visit(txtTotalHighRisk);
  visit(txtTotalCashCollect);
}

}  // namespace Orvane
