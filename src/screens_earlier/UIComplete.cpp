/*
 * Fills in the ride result, animates the experience bar and then releases the buttons. SetUI has
 * to run before the popup shows, because ShowStart reads isWin and the fill starts from the bar
 * position SetUI leaves. ShowCompleted starts the animation, and its end callback leads to
 * OnLevelUpPLayer, which turns the buttons on or opens the level-up popup. The reward calculator's
 * oldExp is the common baseline: the starting bar, the first level shown and both level-gain tests
 * derive from it.
 */
#include "screens_earlier/UIComplete.h"

#include <algorithm>
#include <cctype>

#include "core/data/DataManager.h"
#include "core/nav/Navigation.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "ride/LevelController.h"
#include "ride/progression/ExpPlayerManager.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/progression/LevelRewardCalculator.h"
#include "ride/progression/Money.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UILevelUp.h"
#include "services/ads/AdsController.h"
#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

namespace {

// A dash stands for a row that does not apply, which keeps it distinct from a row that applies but
// earned 0.
std::string CashOrDash(bool shown, int cash) { return shown ? std::to_string(cash) : "-"; }

std::string Lower(std::string_view name) {
  std::string lower(name);
  // The unsigned char parameter matters: std::tolower is undefined for negative values other than
  // EOF, and a plain char may be negative.
  std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower;
}

}  // namespace

void UIComplete::BindParts(const ScreenParts& parts) {
  txtLevel = parts.Get<engine::Text>("Level/TxtLevel");
  ExpLvFill = parts.Get<engine::Image>("Level/Bar/Fill");
  imgTitleText = parts.Get<engine::Image>("Title");
  txtScore = parts.Get<engine::Text>("Score/Value");
  txtDistance = parts.Get<engine::Text>("Rows/Distance/Value");
  txtNearMiss = parts.Get<engine::Text>("Rows/NearMiss/Value");
  txtHighSpeed = parts.Get<engine::Text>("Rows/HighSpeed/Value");
  txtOppoDir = parts.Get<engine::Text>("Rows/OppoDir/Value");
  txtMissionAccom = parts.Get<engine::Text>("Rows/Mission/Value");
  txtCashDistance = parts.Get<engine::Text>("Rows/Distance/Cash");
  txtCashNearMiss = parts.Get<engine::Text>("Rows/NearMiss/Cash");
  txtCashHighSpeed = parts.Get<engine::Text>("Rows/HighSpeed/Cash");
  txtCashOppoDir = parts.Get<engine::Text>("Rows/OppoDir/Cash");
  txtCashMissAccom = parts.Get<engine::Text>("Rows/Mission/Cash");
  txtCashTotal = parts.Get<engine::Text>("Total/Cash");
  btnHome = parts.Get<engine::Button>("Buttons/BtnHome");
  btnReplay = parts.Get<engine::Button>("Buttons/BtnReplay");
  btnContinue = parts.Get<engine::Button>("Buttons/BtnContinue");
  winPar = parts.Get<engine::UiParticleSystem>("WinEffect");
}

void UIComplete::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  for (auto* text :
       {&txtLevel, &txtScore, &txtDistance, &txtNearMiss, &txtHighSpeed, &txtOppoDir, &txtMissionAccom,
        &txtCashDistance, &txtCashNearMiss, &txtCashHighSpeed, &txtCashOppoDir, &txtCashMissAccom, &txtCashTotal}) {
    visit(*text);
  }
  for (auto* button : {&btnHome, &btnReplay, &btnContinue}) visit(*button);
  visit(ExpLvFill);
  visit(imgTitleText);
  visit(expManager);
  visit(cashCal);
  visit(ingameCal);
  visit(winPar);
}

// Looks up only the references still empty, so repeated calls are cheap and an assigned manager is
// kept. SetUI and FillNewExp call it too and so do not depend on Start having run.
void UIComplete::TakeReferences() {
  if (!expManager) expManager = ExpPlayerManager::Instance();
  if (!cashCal) cashCal = LevelRewardCalculator::Instance();
  if (!ingameCal) ingameCal = IngameCalculator::Instance();
}

void UIComplete::Start() {
  PopupBase::Start();
  TakeReferences();
}

// Counterpart of ShowCompleted: the ad shown there is hidden here, however the popup comes to be
// disabled.
void UIComplete::OnDisable() {
  PopupBase::OnDisable();
  if (AdsController* ads = AdsController::Instance()) ads->HideMrec(MrecName::Mrec_End_Level);
}

// Buttons go off before the bar moves, so the player cannot leave halfway through the fill. The
// win effect's object is switched on before Play and switched off after a loss, which also clears
// the state of an earlier win.
void UIComplete::ShowStart() {
  PopupBase::ShowStart();
  ActiveButtons(false);
  if (winPar) {
    EarlierUi::SetActive(winPar->gameObject(), isWin);
    if (isWin) winPar->Play();
  }
}

void UIComplete::ShowCompleted() {
  PopupBase::ShowCompleted();
  FillNewExp();
  if (AdsController* ads = AdsController::Instance()) ads->ShowMrec(MrecName::Mrec_End_Level);
}

void UIComplete::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnHome.Get(), this, [this] { OnHome(); });
  EarlierUi::OnClick(btnReplay.Get(), this, [this] { OnReplay(); });
  EarlierUi::OnClick(btnContinue.Get(), this, [this] { OnNext(); });
}

// The reward calculator's level takes precedence and the ride calculator's is the fallback. The
// result can be null, so callers must test it.
LevelModel* UIComplete::Level() const {
  if (cashCal && cashCal->level) return cashCal->level;
  return ingameCal ? ingameCal->LevelCal : nullptr;
}

// Recomputed from oldExp on each call instead of being stored, so it stays the level before the
// ride even after the player model has moved on. It is 0 when either manager is absent.
int UIComplete::OldLevel() const { return expManager && cashCal ? expManager->LvWithExp(cashCal->oldExp) : 0; }

void UIComplete::SetUI(bool win) {
  TakeReferences();
  // Stored before the early return, so the win effect and the next button still know the outcome
  // when a calculator is absent.
  isWin = win;
  if (!cashCal || !ingameCal) return;
  const LevelRewardCalculator& cash = *cashCal;
  const IngameCalculator& ride = *ingameCal;
  // Cash earned in the opposite lane decides both cells of that row: at 0 the time and the cash
  // each show a dash, whatever time was measured.
  const bool oppositeLane = cash.cashOppoLane > 0;
  EarlierUi::SetText(txtLevel.Get(), std::to_string(OldLevel()));
  EarlierUi::SetText(txtScore.Get(), std::to_string(Money::FromFloat(ride.score)));
  EarlierUi::SetText(txtDistance.Get(), EarlierUi::Fixed(ride.distanceCur, 2));
  EarlierUi::SetText(txtNearMiss.Get(), std::to_string(ride.totalNearMissCount));
  EarlierUi::SetText(txtHighSpeed.Get(), EarlierUi::Fixed(ride.totalTimeHighSpeed, 1));
  EarlierUi::SetText(txtOppoDir.Get(), oppositeLane ? EarlierUi::Fixed(ride.totalTimeOppoLane, 1) : "-");
  EarlierUi::SetText(txtCashDistance.Get(), std::to_string(cash.cashDistance));
  EarlierUi::SetText(txtCashNearMiss.Get(), std::to_string(cash.cashNearMiss));
  EarlierUi::SetText(txtCashHighSpeed.Get(), std::to_string(cash.cashHighSpeed));
  EarlierUi::SetText(txtCashOppoDir.Get(), CashOrDash(oppositeLane, cash.cashOppoLane));
  EarlierUi::SetText(txtCashMissAccom.Get(), CashOrDash(win, cash.cashMissAccom));
  EarlierUi::SetText(txtMissionAccom.Get(), win ? "ok" : "-");
  EarlierUi::SetText(txtCashTotal.Get(), std::to_string(cash.cashTotal));
  if (imgTitleText) {
    const LevelModel* level = Level();
    const MODE_TYPE mode = level ? level->Mode : MODE_TYPE::NONE;
    // Mode is tested before outcome: a time trial or endless ride gets its own title whether won
    // or lost. Other modes, and a null level (treated as NONE), choose between the win and lose
    // titles.
    imgTitleText->sprite = mode == MODE_TYPE::TIME_TRIAL ? timeTrialText
                           : mode == MODE_TYPE::ENDLESS  ? endlessText
                           : win                         ? winText
                                                         : loseText;
  }
  SetStartStateLvFill();
}

// Places the bar at the progress held before the ride. FillNewExp later reads this amount back as
// its starting point.
void UIComplete::SetStartStateLvFill() {
  if (!ExpLvFill || !expManager || !cashCal) return;
  ExpLvFill->SetFillAmount(expManager->ExpFill(cashCal->oldExp, OldLevel()));
}

void UIComplete::FillTo(float from, float to, float seconds, std::function<void()> onComplete) {
  if (!ExpLvFill) {
    // Without a bar the callback still runs, at once. Dropping it would leave the buttons off for
    // good, since they are released at the end of this chain.
    if (onComplete) onComplete();
    return;
  }
  engine::Ref<engine::Image> fill = ExpLvFill;
  fill->SetFillAmount(from);
  engine::Engine::Current()
      .Get<engine::TweenManager>()
      .TweenFloat(from, to, seconds,
                  [fill](float amount) {
                    // The reference is tested on every step because the tween may still be running
                    // when the image is gone.
                    if (fill) fill->SetFillAmount(amount);
                  })
      .SetUpdate(true)
      .SetTarget(fill.Get())
      .OnComplete(std::move(onComplete));
}

// Chooses between one fill and two. With no level gained, the bar moves once from its present
// amount. With a gain, a bar at 0.7 whose new progress is 0.2 runs from 0.7 to 1 in 0.5 s, then
// from 0 to 0.2 in another 0.5 s. Gaining several levels still fills the bar to the end only once.
void UIComplete::FillNewExp() {
  TakeReferences();
  DataManager* data = DataManager::Instance();
  if (!data || !expManager) return;
  engine::Ref<UIComplete> self(this);
  // Runs after the tween, so it checks the popup and fetches the data manager again instead of
  // relying on what was valid at the start. The new level is written only now, so the number
  // changes when the bar arrives.
  auto done = [self] {
    UIComplete* screen = self.Get();
    DataManager* manager = DataManager::Instance();
    if (!screen || !manager) return;
    EarlierUi::SetText(screen->txtLevel.Get(), std::to_string(manager->playerModel().playerExpLv));
    screen->OnLevelUpPLayer();
  };
  const float start = ExpLvFill ? ExpLvFill->fillAmount() : 0;
  const float end = expManager->CurExpFill();
  if (data->playerModel().playerExpLv <= OldLevel()) {
    // The maximum keeps the bar from running backwards: a start of 0.6 with an end of 0.4 stays at
    // 0.6.
    FillTo(start, std::max(start, end), kFillSeconds, done);
    return;
  }
  FillTo(start, 1, kFillSeconds / 2, [self, end, done] {
    if (self) self->FillTo(0, end, kFillSeconds / 2, done);
  });
}

// Last step of the fill. Without a level gain the buttons come on directly; with one, they wait
// while the level-up popup has panels to show.
void UIComplete::OnLevelUpPLayer() {
  DataManager* data = DataManager::Instance();
  if (!data || data->playerModel().playerExpLv <= OldLevel()) {
    ActiveButtons(true);
    return;
  }
  // Has to precede the HasQueuedPanels test, so that panels queued by this check are counted.
  if (cashCal) cashCal->CheckUnlockForComplete();
  UIManager* ui = UIManager::Instance();
  UILevelUp* levelUp = ui ? ui->GetUI<UILevelUp>() : nullptr;
  if (levelUp && levelUp->HasQueuedPanels()) {
    // The buttons stay off on this path; OnUnlockDone is the method that turns them on.
    ui->ShowPopup<UILevelUp>(false);
  } else {
    OnUnlockDone();
  }
}

void UIComplete::OnUnlockDone() { ActiveButtons(true); }

void UIComplete::ActiveButtons(bool active) {
  for (engine::Button* button : {btnHome.Get(), btnReplay.Get(), btnContinue.Get()}) {
    EarlierUi::SetInteractable(button, active);
  }
}

void UIComplete::OnHome() {
  if (Navigation* navigation = Navigation::Current()) navigation->PrepareGarage();
  LogFireBaseBtn("Home");
}

void UIComplete::OnReplay() {
  if (LevelController* controller = LevelController::Required("replaying from the earlier result")) {
    controller->OnReplay();
  }
  LogFireBaseBtn("Replay");
}

// A win moves on in the career, while a loss takes the same way as the home button.
void UIComplete::OnNext() {
  if (isWin) {
    if (LevelController* controller = LevelController::Required("going on from the earlier result")) {
      controller->NextLevelCareer();
    }
  } else {
    OnHome();
  }
  LogFireBaseBtn("Next");
}

// In career, "Next" after a loss gives "Next_career_lose"; in endless, "Home" gives
// "Home_endless", with no outcome added.
std::string UIComplete::ButtonEventName(const std::string& text, const LevelModel& level, bool win) {
  std::string name = text + "_" + Lower(EnumName(level.Mode));
  if (level.Mode == MODE_TYPE::CAREER) name += win ? "_win" : "_lose";
  return name;
}

void UIComplete::LogFireBaseBtn(const std::string& text) {
  // With no level known there is no mode to build the name from, so nothing is logged.
  if (const LevelModel* level = Level()) FirebaseLogger::ClickButton(ButtonEventName(text, *level, isWin), level->ID);
}

}  // namespace Orvane
