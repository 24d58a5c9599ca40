/*
 * Lets the player pick stars, then asks for a store review and pays a cash bonus. A star press
 * reveals the rate button, whose handler starts RequestReview as a routine and hands the bonus to
 * ReceiveUI without waiting for the review's outcome. When the review fails, the app's store page
 * opens instead. OnEnable resets the stars, the button and the paid flag, so each enabling starts
 * afresh.
 */
#include "screens/RateUI.h"

#include <optional>
#include <string>
#include <utility>

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/Log.h"
#include "platform/store/ReviewManager.h"
#include "screens/ReceiveUI.h"
#include "screens/ScreenButtons.h"
#include "screens/SettingsUI.h"
#include "screens/StorePages.h"
#include "services/ads/AdsController.h"

namespace Orvane {

namespace {

void SetFilled(const engine::Ref<engine::Button>& star, bool filled) {
  // The first child of a star button is taken as its filled picture. A star without children is
  // skipped.
  if (star && star->gameObject()->childCount() > 0) star->gameObject()->children()[0]->SetActive(filled);
}

}  // namespace

const std::string& RateUI::AppID_iOS() { return StorePages::AppID_iOS(); }

const std::string& RateUI::Bundle_Android() { return StorePages::Bundle_Android(); }

engine::Routine RateUI::RequestReview(std::function<void(bool success)> onDone) {
  ReviewManager manager;
  // Stays empty until the store answers, which lets the wait below tell no answer yet from an
  // answer with an error. It lives in the coroutine's frame, so the callback can fill it while the
  // routine is suspended.
  std::optional<std::pair<ReviewErrorCode, ReviewInfo>> request;
  manager.RequestReviewFlow([&request](ReviewErrorCode error, ReviewInfo info) { request.emplace(error, info); });
  co_await engine::NextFrame{};
  co_await engine::WaitUntil{[&request] { return request.has_value(); }};
  const auto [error, info] = *request;
  if (error != ReviewErrorCode::NoError) {
    engine::Log::Error("Handle error when loading review prompt");
    if (onDone) onDone(false);
    co_return;
  }
  manager.LaunchReviewFlow(info, [&](bool success, bool done) {
    if (onDone) onDone(success);
    engine::Log::Info("LaunchReviewFlow: " + std::string(success ? "True" : "False") +
                      ", done: " + (done ? "True" : "False") + ", error: " + ReviewErrorCodeName(error));
  });
}

void RateUI::BindParts(const ScreenParts& parts) {
  btnRate = parts.Get<engine::Button>("btnRate");
  btnClose = parts.Get<engine::Button>("btnClose");
  if (engine::GameObject* row = parts.Object("btnStars")) {
    // The order of the children sets each star's index, which OnStarClicked uses as the rating
    // position.
    for (const auto& star : row->children()) btnStars.emplace_back(star->GetComponent<engine::Button>());
  }
}

void RateUI::OnEnable() {
  PopupBase::OnEnable();
  if (AdsController* ads = AdsController::Instance()) ads->HideMrec(MrecName::Mrec_Default);
  if (btnRate) btnRate->gameObject()->SetActive(false);
  for (const auto& star : btnStars) SetFilled(star, false);
  bonusPaid_ = false;
}

void RateUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnRate.Get(), this, &RateUI::OnRate);
  ScreenButtons::OnClick(btnClose.Get(), this, &RateUI::OnClose);
  engine::Ref<RateUI> self(this);
  for (size_t i = 0; i < btnStars.size(); ++i) {
    if (!btnStars[i]) continue;
    // The index is captured by value, so each star reports its own position and not the loop's
    // last one.
    btnStars[i]->onClick.Subscribe([self, i] {
      if (self) self->OnStarClicked(static_cast<int>(i));
    });
  }
}

void RateUI::ShowCompleted() {
  PopupBase::ShowCompleted();
  if (DataManager* manager = data()) {
    // Set once the screen has been shown, whether or not the player goes on to rate, and saved at
    // once.
    manager->playerModel().showRate = true;
    manager->Save();
  }
}

void RateUI::OnStarClicked(int starIndex) {
  if (btnRate) btnRate->gameObject()->SetActive(true);
  // The index counts from 0: pressing the third of five stars passes 2, so stars 0 to 2 are filled
  // and 3 and 4 are emptied. A lower choice thus also clears the higher stars.
  for (size_t i = 0; i < btnStars.size(); ++i) SetFilled(btnStars[i], static_cast<int>(i) <= starIndex);
}

void RateUI::OnRate() {
  if (bonusPaid_) return;
  // Set before anything else starts, so a second tap during the review or the receive animation
  // returns above and cannot pay again.
  bonusPaid_ = true;
  StartRoutine(RequestReview([](bool success) {
    if (!success) StorePages::OpenApp();
  }));
  RewardModel reward;
  reward.Type = REWARD_TYPE::CASH;
  reward.Value = BonusRate;
  UIManager* ui = UIManager::Instance();
  SettingsUI* settings = ui ? ui->GetUI<SettingsUI>() : nullptr;
  if (settings && settings->gameObject()->activeInHierarchy() && settings->enabled()) settings->SetupButtons();
  ReceiveUI* receive = ui ? ui->GetUI<ReceiveUI>() : nullptr;
  if (!receive) return;
  engine::Ref<RateUI> self(this);
  // With factor 1 and the default BonusRate the player gets 5000 cash. This screen hides only once
  // the receive screen has shown, so there is no gap between the two.
  receive->Reward(reward, 1, [self](PopupBase*) {
    if (self) self->Hide();
  });
}

void RateUI::OnClose() { Hide(); }

void RateUI::Refs(engine::RefVisitor& visit) {
  visit(btnRate);
  visit(btnClose);
  visit(btnStars);
}

}  // namespace Orvane
