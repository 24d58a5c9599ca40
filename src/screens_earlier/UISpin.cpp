/*
 * Settles the prize first and then animates the wheel towards it. StartSpin launches Turn, which
 * draws, grants and saves, then sets _finalAngle and raises _isStarted. From there Update moves
 * the wheel frame by frame, and at the end it starts Award, which only shows the prize.
 * SpinData.listItems and _sectorsAngles are parallel lists, so the prizes must not change without
 * another InitItemSpin.
 */
#include "screens_earlier/UISpin.h"

#include <algorithm>
#include <cmath>

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ride/progression/RewardManager.h"
#include "screens/UITop.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIReward.h"
#include "screens_earlier/UISpinItem.h"
#include "services/ads/AdsController.h"

namespace Orvane {

namespace {

constexpr float kTurnStartWait = 0.25f;

// Smoothstep of the fifth order: slow start, slow stop.
float Ease(float p) { return std::clamp(p * p * p * (p * (6 * p - 15) + 10), 0.0f, 1.0f); }

}  // namespace

void UISpin::BindParts(const ScreenParts& parts) {
  btnSpin = parts.Get<engine::Button>("btnSpin");
  btnAds = parts.Get<engine::Button>("btnAds");
  btnClose_ = parts.Get<engine::Button>("btnClose");
  Circle = parts.Object("Wheel/Circle");
  SpinContent = parts.Object("Wheel/Circle/SpinContent");
  if (engine::GameObject* sector = parts.Object("SpinItem")) {
    // The component goes on the template itself, so the copies made in InitItemSpin can be filled
    // through it.
    auto* item = sector->AddComponent<UISpinItem>();
    item->Thumb = parts.Get<engine::Image>("SpinItem/Thumb");
    item->Value = parts.Get<engine::Text>("SpinItem/Value");
    SpinItem = item;
  }
}

void UISpin::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnSpin.Get(), this, [this] { StartSpin(); });
  EarlierUi::OnClick(btnAds.Get(), this, [this] { OnAdsSpin(); });
  EarlierUi::OnClick(btnClose_.Get(), this, [this] { OnClose(); });
}

void UISpin::Start() {
  PopupBase::Start();
  // Prizes that are already set win over the catalogue's.
  if (SpinData.listItems.empty()) {
    const DataManager* manager = data();
    if (manager && manager->catalogue && manager->catalogue->spinRewards) SpinData = *manager->catalogue->spinRewards;
  }
  InitItemSpin();
}

void UISpin::InitItemSpin() {
  // Emptied before the early returns, so without a container or template the sizes differ and
  // StartSpin refuses to spin.
  _sectorsAngles.clear();
  if (!SpinContent) return;
  while (SpinContent->childCount() > 0) {
    engine::GameObject* old = SpinContent->GetChild(0);
    // Detaching lowers childCount at once, so the loop ends without depending on when Destroy
    // takes effect.
    old->SetParent(nullptr);
    engine::GameObject::Destroy(old);
  }
  if (!SpinItem) return;
  const size_t count = SpinData.listItems.size();
  for (size_t i = 0; i < count; ++i) {
    engine::GameObject* sector = engine::GameObject::Instantiate(*SpinItem->gameObject(), SpinContent.Get());
    sector->SetActive(true);
    if (auto* item = sector->GetComponent<UISpinItem>()) item->Setup(SpinData.listItems[i]);
    // Sectors are spread evenly: with 8 prizes they stand 45 degrees apart, and prize 3 is at 135.
    const float angle = static_cast<float>(i) * 360.0f / static_cast<float>(count);
    sector->transform().SetLocalEulerAngles({0, 0, angle});
    _sectorsAngles.push_back(angle);
  }
}

void UISpin::ShowStart() {
  PopupBase::ShowStart();
  UpdateBtn();
}

void UISpin::UpdateBtn() {
  // Without a player record the free spin counts as available.
  const bool spent = _player && _player->isDailySpin;
  EarlierUi::SetActive(btnSpin ? btnSpin->gameObject() : nullptr, !spent);
  EarlierUi::SetActive(btnAds ? btnAds->gameObject() : nullptr, spent);
}

void UISpin::StartSpin() {
  const bool sectorsMatch = !SpinData.listItems.empty() && _sectorsAngles.size() == SpinData.listItems.size();
  if (_isStarted || !sectorsMatch) return;
  StartRoutine(Turn());
  // The switch to the ad button relies on Turn setting isDailySpin before its first wait.
  UpdateBtn();
}

void UISpin::OnAdsSpin() {
  AdsController* ads = AdsController::Required("showing the wheel's rewarded ad");
  if (!ads) return;
  engine::Ref<UISpin> self(this);
  ads->ShowReward(ADTYPE::SPIN, [self] {
    if (self) self->StartSpin();
  });
}

engine::Routine UISpin::Turn() {
  ButtonInteract(false);
  // Left at its old value, the elapsed time would make Update end the new turn almost at once.
  _currentLerpRotationTime = 0;
  const int last = static_cast<int>(SpinData.listItems.size()) - 1;
  // With randomReward off the prize is index 1, which the clamp lowers to 0 when there is just
  // one. StartSpin has already ruled out an empty list, for which last would be -1.
  SpinAward = std::clamp(randomReward ? RandomReward() : 1, 0, last);
  if (_player) _player->isDailySpin = true;
  Grant(SpinData.listItems[SpinAward].clone());
  if (DataManager* manager = data()) manager->Save();
  // The wheel turns by the negative of the sector's own angle, which cancels it, plus whole turns
  // that do not alter where it stops. For prize 3 of 8, with no offset and 10 circles, this is
  // -(135 + 3600) = -3735, the same position as -135.
  _finalAngle = -(angleOffset + _sectorsAngles[SpinAward] + static_cast<float>(fullCircles) * 360.0f);
  _isStarted = true;
  co_await engine::WaitForSeconds{kTurnStartWait};
}

int UISpin::RandomReward() {
  const std::vector<RewardModel>& prizes = SpinData.listItems;
  if (prizes.empty()) return -1;
  float total = 0;
  for (const RewardModel& prize : prizes) total += prize.RewardRate;
  // Rates are relative weights and need not add up to 1 or 100. For 50, 30 and 20, a draw of 65
  // passes the first sum of 50 and stops at 80, giving index 1.
  const float drawn = engine::Random::Shared().Range(0.0f, total);
  float sum = 0;
  for (size_t i = 0; i < prizes.size(); ++i) {
    sum += prizes[i].RewardRate;
    if (sum >= drawn) return static_cast<int>(i);
  }
  return static_cast<int>(prizes.size()) - 1;
}

void UISpin::Update() {
  if (!_isStarted) return;
  float t = _currentLerpRotationTime + engine::Time::deltaTime();
  if (t > maxLerpRotationTime || wheelAngle_ == _finalAngle) {
    t = maxLerpRotationTime;
    _isStarted = false;
    // Drops the whole turns, so the next spin starts where the wheel visibly stands: -3735 becomes
    // -135. The last step below still lands on _finalAngle, because t is at its maximum and s is
    // 1: -135 + (-3735 + 135) = -3735.
    _startAngle = std::fmod(_finalAngle, 360.0f);
    StartRoutine(Award());
  }
  _currentLerpRotationTime = t;
  // Eased time gives 0.5 at the halfway point; a duration of zero or less skips the division and
  // goes straight to the end.
  const float s = maxLerpRotationTime > 0 ? Ease(t / maxLerpRotationTime) : 1.0f;
  SetWheelAngle(_startAngle + (_finalAngle - _startAngle) * s);
}

void UISpin::SetWheelAngle(float degrees) {
  wheelAngle_ = degrees;
  if (Circle) Circle->transform().SetLocalEulerAngles({0, 0, degrees});
}

engine::Routine UISpin::Award() {
  co_await engine::NextFrame{};
  UIManager* ui = UIManager::Required("showing the wheel's prize");
  // The index is checked again because the prizes could have changed since the draw.
  if (!ui || SpinAward < 0 || SpinAward >= static_cast<int>(SpinData.listItems.size())) co_return;
  const RewardModel prize = SpinData.listItems[SpinAward].clone();
  ui->ShowPopup<UIReward>([prize](UIReward* popup) { popup->SetUp(prize); }, false);
}

void UISpin::Grant(const RewardModel& prize) {
  DataManager* manager = DataManager::Required("granting the wheel's prize");
  switch (prize.Type) {
    case REWARD_TYPE::CASH:
    case REWARD_TYPE::GOLD:
    case REWARD_TYPE::BIKE:
      // The reward manager is looked up only for these three types; the others go straight to the
      // data manager.
      if (RewardManager* rewards = RewardManager::Required("granting the wheel's prize")) rewards->Reward(prize, 1);
      break;
    default:
      if (manager) manager->UnlockItem(prize.Type, prize.TargetID);
      break;
  }
}

void UISpin::ButtonInteract(bool active) {
  EarlierUi::SetInteractable(btnSpin.Get(), active);
  EarlierUi::SetInteractable(btnAds.Get(), active);
  UIManager* ui = UIManager::Instance();
  // The top bar is locked or released together with the wheel's own buttons, and skipped when
  // there is none.
  if (UITop* top = ui ? ui->GetUI<UITop>() : nullptr) top->ActiceAllButtons(active);
}

void UISpin::OnClose() {
  if (UIManager* ui = UIManager::Required("leaving the wheel")) ui->ShowGarage();
}

void UISpin::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(btnSpin);
  visit(btnAds);
  visit(SpinItem);
  visit(SpinContent);
  visit(Circle);
  visit(btnClose_);
}

}  // namespace Orvane
