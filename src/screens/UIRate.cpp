/*
 * Asks the player for a rating and pays a bonus at most once per opening. The rate button requests
 * a review, adds BonusRate to the cash and shows a toast; the ignore button pays nothing. Both end
 * in BackGarage, which saves, hides the popup and has the garage prepared from the hide callback.
 */
#include "screens/UIRate.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/nav/Navigation.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIToast.h"
#include "screens/RateUI.h"
#include "screens/ScreenButtons.h"
#include "screens/StorePages.h"
#include "services/ads/AdsController.h"

namespace Orvane {

const std::string& UIRate::AppID_iOS() { return StorePages::AppID_iOS(); }

const std::string& UIRate::Bundle_Android() { return StorePages::Bundle_Android(); }

void UIRate::BindParts(const ScreenParts& parts) {
  btnRate = parts.Get<engine::Button>("btnRate");
  btnIgnore = parts.Get<engine::Button>("btnIgnore");
}

void UIRate::OnEnable() {
  PopupBase::OnEnable();
  // Each enabling allows one more payout; without this a reused popup would ignore the rate
  // button.
  bonusPaid_ = false;
}

void UIRate::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnRate.Get(), this, &UIRate::OnClickRate);
  ScreenButtons::OnClick(btnIgnore.Get(), this, &UIRate::OnClickIgnore);
}

void UIRate::ShowCompleted() {
  PopupBase::ShowCompleted();
  if (AdsController* ads = AdsController::Instance()) ads->ShowMrec(MrecName::Mrec_Default);
  if (_player) _player->showRate = true;
}

void UIRate::HideStart() {
  PopupBase::HideStart();
  if (AdsController* ads = AdsController::Instance()) ads->HideMrec(MrecName::Mrec_Default);
}

void UIRate::OnClickRate() {
  // A second press while the popup is closing must not pay twice, so the flag is set before
  // anything else happens.
  if (bonusPaid_) return;
  bonusPaid_ = true;
  StartRoutine(RateUI::RequestReview([](bool success) {
    // The store page is the fallback when the review request reports failure; the bonus below does
    // not wait for the result.
    if (!success) StorePages::OpenApp();
  }));
  if (_player) _player->currentCash += BonusRate;
  if (UIToast* toast = UIToast::Instance()) {
    toast->Toast("Thanks for rating! You've just got " + std::to_string(BonusRate) + " golds", 3);
  }
  BackGarage();
}

void UIRate::OnClickIgnore() { BackGarage(); }

void UIRate::BackGarage() {
  if (DataManager* manager = data()) manager->Save();
  Hide([] {
    if (Navigation* navigation = Navigation::Current()) navigation->PrepareGarage();
  });
}

void UIRate::Refs(engine::RefVisitor& visit) {
  visit(btnRate);
  visit(btnIgnore);
}

}  // namespace Orvane
