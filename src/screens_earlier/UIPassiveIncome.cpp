/*
 * Shows the passive income and forwards the player's claims and ad requests to the PassiveIncome
 * service. ShowStart fills the fixed texts, registers this screen and starts the count; HideStart
 * stops it. In between, the remaining time and the collectable cash arrive through the UpdateText
 * methods of the screen interface, so this class keeps no amounts of its own.
 */
#include "screens_earlier/UIPassiveIncome.h"

#include <cstdio>
#include <string>

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/UtcClock.h"
#include "ride/progression/PassiveIncome.h"
#include "screens_earlier/EarlierUi.h"

namespace Orvane {

namespace {

PassiveIncome* Service(const char* what) { return PassiveIncome::Required(what); }

}  // namespace

void UIPassiveIncome::BindParts(const ScreenParts& parts) {
  txtCashPerMin = parts.Get<engine::Text>("Panel/txtCashPerMin");
  txtTimeRemain = parts.Get<engine::Text>("Panel/txtTimeRemain");
  txtCashCanCollect = parts.Get<engine::Text>("Panel/Collect/txtCashCanCollect");
  txtAdsTitle = parts.Get<engine::Text>("Panel/txtAdsTitle");
  txtCurAds = parts.Get<engine::Text>("Panel/txtCurAds");
  btnClaim = parts.Get<engine::Button>("Panel/btnClaim");
  btnAds = parts.Get<engine::Button>("Panel/btnAds");
  btnClose = parts.Get<engine::Button>("Panel/btnClose");
}

void UIPassiveIncome::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnClaim.Get(), this, [this] { OnClaim(); });
  EarlierUi::OnClick(btnAds.Get(), this, [this] { WatchAds(); });
  EarlierUi::OnClick(btnClose.Get(), this, [this] { OnClose(); });
}

void UIPassiveIncome::ShowStart() {
  PopupBase::ShowStart();
  UpdateTextUI();
  if (PassiveIncome* income = Service("counting the passive income")) {
    // The screen is registered before the count starts, so the service already has somewhere to
    // write when counting begins.
    income->SetScreen(this);
    income->StartCount();
  }
}

void UIPassiveIncome::HideStart() {
  PopupBase::HideStart();
  if (PassiveIncome* income = PassiveIncome::Instance()) income->StopCount();
}

// Covers the texts that come from the service's settings; the time and cash texts are left to
// their own update methods.
void UIPassiveIncome::UpdateTextUI() {
  const PassiveIncome* income = PassiveIncome::Instance();
  if (!income) return;
  EarlierUi::SetText(txtCashPerMin.Get(), std::to_string(income->cashPerMin) + " cash/minute");
  EarlierUi::SetText(txtAdsTitle.Get(), "watch a video to earn: " + std::to_string(income->goldAds) + " gold + " +
                                            std::to_string(income->cashAds) + " cash");
  UpdateTextAdsCount();
}

// Also callable by itself through the screen interface, so the ad counter can change without
// rewriting the other texts. With 2 ads watched and a limit of 5 it reads "(2/5)".
void UIPassiveIncome::UpdateTextAdsCount() {
  const PassiveIncome* income = PassiveIncome::Instance();
  const DataManager* manager = data();
  if (!income || !manager) return;
  EarlierUi::SetText(txtCurAds.Get(), "(" + std::to_string(manager->playerModel().adsPassiveIncomeCount) + "/" +
                                          std::to_string(income->maxAdsPassive) + ")");
}

void UIPassiveIncome::UpdateTextRemain(int64_t ticks) {
  // Whole seconds only, the rest is dropped: ticks worth 3725.9 seconds become 3725, which is 1
  // hour, 2 minutes and 5 seconds, shown as "full in: 01:02:05".
  const int64_t seconds = ticks / engine::kTicksPerSecond;
  char text[48];
  std::snprintf(text, sizeof text, "full in: %02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600 % 24),
                static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
  EarlierUi::SetText(txtTimeRemain.Get(), text);
}

void UIPassiveIncome::UpdateTextCash(int32_t cash) {
  EarlierUi::SetText(txtCashCanCollect.Get(), std::to_string(cash));
  // The claim button follows the amount, so with 0 cash it can't be pressed.
  EarlierUi::SetInteractable(btnClaim.Get(), cash > 0);
}

void UIPassiveIncome::OnClaim() {
  // Nothing on the screen is changed here; new figures come back through the update methods.
  if (PassiveIncome* income = Service("claiming the passive income")) income->Claim();
}

void UIPassiveIncome::WatchAds() {
  if (PassiveIncome* income = Service("asking for the passive income's ad")) income->WatchAds();
}

void UIPassiveIncome::OnClose() {
  // Leaves by asking UIManager for the garage and doesn't call Hide itself.
  if (UIManager* ui = UIManager::Required("leaving the passive income")) ui->ShowGarage();
}

void UIPassiveIncome::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(txtCashPerMin);
  visit(txtTimeRemain);
  visit(txtCashCanCollect);
  visit(txtAdsTitle);
  visit(txtCurAds);
  visit(btnClaim);
  visit(btnAds);
  visit(btnClose);
}

}  // namespace Orvane
