/*
 * Runs a timed revive offer. ShowStart resets the fill and the price, and the tween that fails the
 * level starts only once the popup has finished opening. Buying or otherwise taking the revive
 * goes through OnRevive, which kills that tween before the ride resumes. cdCor is the state that
 * ties the two outcomes together.
 */
#include "screens_earlier/UITimeUp.h"

#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "ride/LevelController.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/IngameCalculator.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIIngame.h"
#include "services/ads/AdsController.h"

namespace Orvane {

void UITimeUp::BindParts(const ScreenParts& parts) {
  txtPrice = parts.Get<engine::Text>("Panel/BtnYes/TxtPrice");
  btnYes = parts.Get<engine::Button>("Panel/BtnYes");
  imgCountDown = parts.Get<engine::Image>("Panel/CountDown");
}

void UITimeUp::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(txtPrice);
  visit(btnYes);
  visit(imgCountDown);
}

void UITimeUp::ShowStart() {
  PopupBase::ShowStart();
  // Full, to match the value the count-down tween starts from.
  EarlierUi::SetFill(imgCountDown.Get(), 1);
  EarlierUi::SetText(txtPrice.Get(), std::to_string(priceRevive));
}

void UITimeUp::ShowCompleted() {
  PopupBase::ShowCompleted();
  CountDown();
  if (AdsController* ads = AdsController::Instance()) ads->ShowMrec(MrecName::Mrec_End_Level);
}

void UITimeUp::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnYes.Get(), this, [this] { OnBuyRevive(); });
}

void UITimeUp::CountDown() {
  // Showing the popup again must not leave an older count-down running beside the new one.
  cdCor.Kill();
  // The tween's callbacks test these references, as the popup or its image may be gone when they
  // run.
  engine::Ref<UITimeUp> self(this);
  engine::Ref<engine::Image> fill = imgCountDown;
  cdCor = engine::Engine::Current()
              .Get<engine::TweenManager>()
              .TweenFloat(1, 0, timeCountdown,
                          [fill](float amount) {
                            if (fill) fill->SetFillAmount(amount);
                          })
              .SetEase(engine::Ease::Linear)
              .SetUpdate(true)
              .OnComplete([self] {
                if (self) self->OnCountDownDone();
              });
}

void UITimeUp::OnCountDownDone() {
  if (LevelController* controller = LevelController::Required("failing the level at the end of the offer")) {
    controller->FailLevel();
  }
}

void UITimeUp::OnBuyRevive() {
  CurrencyManager* currency = CurrencyManager::Required("paying for a revive");
  // A missing currency manager ends here too: nothing is charged and the count-down keeps running.
  if (!currency || !currency->CheckCur(CURRENCY_TYPE::GOLD, priceRevive)) {
    EarlierUi::Toast(kNotEnoughGold);
    return;
  }
  // The change is signed: the default price of 2 is passed as -2.
  currency->ChangeCur(CURRENCY_TYPE::GOLD, -priceRevive, true);
  OnRevive();
}

void UITimeUp::OnAdsRevive() { OnRevive(); }

// Each controller is looked up on its own, so a missing one skips just its own step. The ad hidden
// last is the one ShowCompleted put up.
void UITimeUp::OnRevive() {
  cdCor.Kill();
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<UIIngame>();
  if (IngameCalculator* ride = IngameCalculator::Instance()) ride->ReviveAddTime();
  if (LevelController* controller = LevelController::Instance()) controller->OnRevive();
  if (AdsController* ads = AdsController::Instance()) ads->HideMrec(MrecName::Mrec_End_Level);
}

}  // namespace Orvane
