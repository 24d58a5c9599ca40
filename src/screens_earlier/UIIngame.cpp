/*
 * Shows the state of a ride and animates the panels around it. BindParts finds the widgets and
 * ShowStart takes the calculator, input and bike, after which FixedUpdate copies the calculator's
 * numbers into the texts. ResetUi parks the panels at their offsets; AnimStartLevel then runs the
 * count-down, enables the controls, starts the calculator and slides the panels to 0. The wheelie
 * gauge loops through Lifting, whose completion callbacks link draining to refilling. Collected
 * letters and completed quests run as routines of their own.
 */
#include "screens_earlier/UIIngame.h"

#include <cmath>

#include "core/ui/Helpers.h"
#include "core/data/LevelModel.h"
#include "core/ui/FillTween.h"
#include "core/ui/ScoreAddUISpawner.h"
#include "core/ui/ScoreNearMiss.h"
#include "core/ui/ScorePopUps.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/HtmlColor.h"
#include "ride/BikeController.h"
#include "ride/InputController.h"
#include "ride/LevelController.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/progression/Money.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIPause.h"

namespace Orvane {

namespace {

// Fill amounts at which the wheelie gauge counts as empty and full. Draining and refilling both
// run between them, so the fill travels 0.76 of the image and not the whole of it.
constexpr float kLiftEmpty = 0.12f;
constexpr float kLiftFull = 0.88f;
constexpr float kCountDownFade = 0.5f;
constexpr float kCountDownEndScale = 3;
// Counted after the slide in: with kSlideSeconds at 0.5 the collected text starts to leave after 2
// seconds.
constexpr float kCollectHold = 1.5f;
constexpr float kQuestHold = 2;
// As long as kSlideSeconds, so the banner has time to slide away before ShowQuestQueue deactivates
// it.
constexpr float kQuestGap = 0.5f;

void ShowObject(const engine::Ref<engine::GameObject>& object, bool active) {
  EarlierUi::SetActive(object.Get(), active);
}

std::string Rounded(float value) { return std::to_string(Money::FromFloat(value)); }

}  // namespace

// The strings are paths in the screen's layout, so renaming or moving a part there needs the same
// change here.
void UIIngame::BindParts(const ScreenParts& parts) {
  pauseBtn = parts.Get<engine::Button>("PauseBtn");
  // Has to follow the lookup of pauseBtn, since the list copies that Ref.
  btnNoSound = {pauseBtn};
  Score = parts.Object("Score");
  txtScore = parts.Get<engine::Text>("Score/TxtScore");
  Mission = parts.Object("Mission");
  txtMissionName = parts.Get<engine::Text>("Mission/TxtMissionName");
  MissionInfo = parts.Object("MissionInfo");
  txtTimeLeft = parts.Get<engine::Text>("MissionInfo/Time/TxtTimeLeft");
  txtCurDis = parts.Get<engine::Text>("MissionInfo/Distance/TxtCurDis");
  LevelProgress = parts.Object("LevelProgress");
  ProgressPart = parts.Object("LevelProgress/ProgressPart");
  checkPointList = parts.Object("LevelProgress/ProgressPart/CheckPoints");
  RemainingPart = parts.Object("LevelProgress/RemainingPart");
  txtRemainName = parts.Get<engine::Text>("LevelProgress/RemainingPart/TxtRemainName");
  txtRemaining = parts.Get<engine::Text>("LevelProgress/RemainingPart/TxtRemaining");
  txtCurSpeed = parts.Get<engine::Text>("Speed/TxtCurSpeed");
  HighSpeed = parts.Object("HighSpeed");
  txtHighSpeed = parts.Get<engine::Text>("HighSpeed/TxtHighSpeed");
  OppoLane = parts.Object("OppoLane");
  txtOppoLane = parts.Get<engine::Text>("OppoLane/TxtOppoLane");
  Combo = parts.Object("Combo");
  txtCombo = parts.Get<engine::Text>("Combo/TxtCombo");
  comboFillImg = parts.Get<engine::Image>("Combo/Timer/Fill");
  CompleteQuest = parts.Object("CompleteQuest");
  txtQuestComplete = parts.Get<engine::Text>("CompleteQuest/TxtQuestComplete");
  ColectText = parts.Object("ColectText");
  txtCollectText = parts.Get<engine::Text>("ColectText/TxtCollectText");
  WheelieBtn = parts.Object("WheelieBtn");
  liftFillImg = parts.Get<engine::Image>("WheelieBtn/Gauge/Fill");
  CashGem = parts.Object("CashGem");
  txtCashEndless = parts.Get<engine::Text>("CashGem/TxtCashEndless");
  txtGoldEndless = parts.Get<engine::Text>("CashGem/TxtGoldEndless");
  CountDown = parts.Get<engine::Image>("CountDown");
  leftPos = parts.Object("PopupAnchors/Left");
  rightPos = parts.Object("PopupAnchors/Right");
  centerPos = parts.Object("PopupAnchors/Center");
  ScorePopUps::MakePool(parts.Object("PopupAnchors"), parts.Object("PopupAnchors/PopupTemplate"), scoreSpawner,
                        scoreNearMiss);
  // The order matters: SpawnScoreUI uses entry 0, SpawnTimeUI entry 1, and ChangeColorScore counts
  // the same entries from 1.
  ScoreColor = {engine::Color{1, 0.85f, 0.2f, 1}, engine::Color{0.3f, 0.9f, 1, 1}};
}

// Passes the class's Ref fields to the visitor after the base's own. A Ref added to the class is
// visited only if it is added here too.
void UIIngame::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(pauseBtn);
  visit(btnNoSound);
  for (auto* text :
       {&txtMissionName, &txtRemainName, &txtRemaining, &txtCurSpeed, &txtHighSpeed, &txtOppoLane, &txtCurDis,
        &txtScore, &txtTimeLeft, &txtCombo, &txtQuestComplete, &txtCashEndless, &txtGoldEndless, &txtCollectText}) {
    visit(*text);
  }
  for (auto* image : {&CountDown, &liftFillImg, &comboFillImg}) visit(*image);
  for (auto* object :
       {&Score, &Mission, &MissionInfo, &LevelProgress, &HighSpeed, &OppoLane, &Combo, &CompleteQuest, &ColectText,
        &WheelieBtn, &CashGem, &ProgressPart, &RemainingPart, &checkPointList, &leftPos, &rightPos, &centerPos}) {
    visit(*object);
  }
  visit(scoreSpawner);
  visit(scoreNearMiss);
  visit(bike);
  visit(bikeInput);
  visit(ingameCal);
}

// Any of these may come back null, so the users of ingameCal, bikeInput and bike test them first.
void UIIngame::TakeRideReferences() {
  ingameCal = IngameCalculator::Instance();
  bikeInput = InputController::Instance();
  const LevelController* controller = LevelController::Instance();
  bike = controller ? controller->GetBike() : nullptr;
}

LevelModel* UIIngame::Level() const { return ingameCal ? ingameCal->LevelCal : nullptr; }

// NONE stands for a missing calculator or level. AnimStartLevel then still shows the score, since
// it leaves that out only for FREE_RIDE, but skips the career panels.
MODE_TYPE UIIngame::ModeOfLevel() const {
  const LevelModel* level = Level();
  return level ? level->Mode : MODE_TYPE::NONE;
}

// The ride objects are looked up at each showing, so the HUD does not keep those of an earlier
// ride. The quest banner is put at its hidden height without a slide.
void UIIngame::ShowStart() {
  PopupBase::ShowStart();
  TakeRideReferences();
  EarlierUi::MoveY(Helpers::RectOf(CompleteQuest), static_cast<float>(moveXHideQuest));
}

void UIIngame::SetupButtons() {
  PopupBase::SetupButtons();
  // Clearing comes before OnClick because pauseBtn is itself in btnNoSound; the other way round
  // would remove the pause handler just added.
  for (const auto& button : btnNoSound) {
    if (button) button->onClick.Clear();
  }
  EarlierUi::OnClick(pauseBtn.Get(), this, [this] { OnPause(); });
}

void UIIngame::OnPause() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<UIPause>();
  if (LevelController* controller = LevelController::Instance()) controller->OnPause();
}

// Does nothing until ShowStart has found a calculator. The general readouts are refreshed at every
// step, even during the count-down.
void UIIngame::FixedUpdate() {
  if (!ingameCal) return;
  const IngameCalculator& ride = *ingameCal;
  EarlierUi::SetText(txtCurSpeed.Get(), Rounded(ride.speedDisplay));
  EarlierUi::SetText(txtHighSpeed.Get(), EarlierUi::Fixed(ride.timeHighSpeed, 1));
  EarlierUi::SetText(txtOppoLane.Get(), EarlierUi::Fixed(ride.TimeOppoLane, 1));
  EarlierUi::SetText(txtCurDis.Get(), EarlierUi::Fixed(ride.distanceCur, 2));
  EarlierUi::SetText(txtScore.Get(), Rounded(ride.score));
  EarlierUi::SetText(txtTimeLeft.Get(), EarlierUi::Fixed(ride.timeLeft, 1));
  EarlierUi::SetText(txtCombo.Get(), std::to_string(ride.comboCount));
  const LevelModel* level = Level();
  // The remaining amount is written only while the calculator is running and a level is set.
  if (!ride.isCaluculate || !level) return;
  switch (level->LevelType) {
    case LEVEL_TYPE::REACH_COMBO:
      EarlierUi::SetText(txtRemaining.Get(), std::to_string(ride.comboRemain));
      break;
    case LEVEL_TYPE::REACH_NEARMISS:
      EarlierUi::SetText(txtRemaining.Get(), std::to_string(ride.nearMissRemain));
      break;
    case LEVEL_TYPE::REACH_DISTANCE:
      EarlierUi::SetText(txtRemaining.Get(), EarlierUi::Fixed(ride.distanceRemain, 2));
      break;
    // Other level types, REACH_FINISH among them, have no number to count down; that one shows
    // ProgressPart instead.
    default:
      break;
  }
}

// Puts the HUD in its state before a start. The offsets set here are where the later slides begin:
// MissionInfo waits at 400 and Score at -400, from opposite sides, Mission and LevelProgress at
// 250 vertically, and the three banners at -600. All of them slide to 0 when shown.
void UIIngame::ResetUi() {
  if (CountDown) CountDown->gameObject()->SetActive(false);
  for (const auto* panel : {&Score, &Mission, &MissionInfo, &LevelProgress, &HighSpeed, &Combo}) {
    ShowObject(*panel, false);
  }
  EarlierUi::MoveX(Helpers::RectOf(MissionInfo), static_cast<float>(moveX));
  EarlierUi::MoveX(Helpers::RectOf(Score), static_cast<float>(-moveX));
  EarlierUi::MoveY(Helpers::RectOf(Mission), static_cast<float>(moveY));
  EarlierUi::MoveY(Helpers::RectOf(LevelProgress), static_cast<float>(moveY));
  for (const auto* banner : {&HighSpeed, &OppoLane, &Combo}) {
    EarlierUi::MoveX(Helpers::RectOf(*banner), static_cast<float>(-moveX2));
  }
  // Despite their names, moveXHideQuest and moveXShowQuest are vertical positions: 50 hides the
  // quest and collect banners and -66 shows them.
  EarlierUi::MoveY(Helpers::RectOf(CompleteQuest), static_cast<float>(moveXHideQuest));
  EarlierUi::MoveY(Helpers::RectOf(ColectText), static_cast<float>(moveXHideQuest));
  ResetLiftCountDown();
  if (scoreNearMiss) scoreNearMiss->gameObject()->SetActive(false);
  if (scoreSpawner) scoreSpawner->HideAllScore();
  UpdateCashGemEndless(0, 0);
}

void UIIngame::UpdateCashGemEndless(int cash, int gold) {
  EarlierUi::SetText(txtCashEndless.Get(), std::to_string(cash));
  EarlierUi::SetText(txtGoldEndless.Get(), std::to_string(gold));
}

// Shows the sprites one after another, waiting 0.75 seconds after each but the last. With the four
// default sprites the routine ends after 3 x 0.75 = 2.25 seconds, while the last one is still
// fading and growing, so the caller goes on as that sprite appears.
engine::Routine UIIngame::PlayCountDown() {
  if (!CountDown) co_return;
  engine::Ref<engine::Image> image = CountDown;
  image->gameObject()->SetActive(true);
  // A previous run ends with alpha 0 and scale 3, so both are restored before the first sprite.
  image->color.a = 1;
  image->transform().localScale = {1, 1, 1};
  for (size_t i = 0; i < lstCountDown.size(); ++i) {
    // Tested on every pass, because the image may have gone during the wait.
    if (!image) co_return;
    image->sprite = lstCountDown[i];
    image->SetNativeSize();
    if (i + 1 < lstCountDown.size()) {
      co_await engine::WaitForSeconds(kCountDownStep);
      continue;
    }
    // Fade and growth run side by side for half a second, from alpha 1 to 0 and from scale 1 to 3.
    // Each callback tests its own Ref, as the tweens outlive this routine.
    engine::TweenManager::Current()
        .TweenFloat(1, 0, kCountDownFade,
                    [image](float alpha) {
                      if (image) image->color.a = alpha;
                    })
        .SetTarget(image.Get());
    engine::TweenManager::Current()
        .TweenFloat(1, kCountDownEndScale, kCountDownFade,
                    [image](float scale) {
                      if (image) image->transform().localScale = {scale, scale, 1};
                    })
        .SetTarget(image.Get());
  }
}

// Controls and calculator start only after the count-down, so the ride is neither steered through
// this HUD's input nor scored before it ends. onComplete runs last; in CAREER and TIME_TRIAL that
// is after the mission panels, about 7 seconds later.
engine::Routine UIIngame::AnimStartLevel(std::function<void()> onComplete) {
  // Marks the lift as refilling through the count-down; RefillLift clears the mark when the gauge
  // is full.
  if (ingameCal) ingameCal->isLiftRefill = true;
  ShowObject(CashGem, ModeOfLevel() == MODE_TYPE::ENDLESS);
  SetMissionName();
  SetUiMode();
  co_await PlayCountDown();
  if (bikeInput) bikeInput->SetControllActive(true);
  if (ingameCal) ingameCal->StartCalculate();
  RefillLift();
  ShowObject(MissionInfo, true);
  EarlierUi::SlideX(Helpers::RectOf(MissionInfo), 0, kSlideSeconds, false);
  if (ModeOfLevel() != MODE_TYPE::FREE_RIDE) {
    ShowObject(Score, true);
    EarlierUi::SlideX(Helpers::RectOf(Score), 0, kSlideSeconds, false);
  }
  const MODE_TYPE mode = ModeOfLevel();
  if (mode == MODE_TYPE::CAREER || mode == MODE_TYPE::TIME_TRIAL) co_await AnimUiModeCareer();
  if (onComplete) onComplete();
}

// Counted from the call, the mission slides in at 2 seconds, leaves at 6, and the level progress
// follows at 7. The one-second wait outlasts the half-second slide out, so the two panels, which
// share the same parking offset, do not overlap.
engine::Routine UIIngame::AnimUiModeCareer() {
  co_await engine::WaitForSeconds(2);
  ShowObject(Mission, true);
  EarlierUi::SlideY(Helpers::RectOf(Mission), 0, kSlideSeconds, false);
  co_await engine::WaitForSeconds(4);
  // The copied Ref lets the callback hide the panel once it is off screen; hiding it at once would
  // cut the slide short.
  engine::Ref<engine::GameObject> mission = Mission;
  EarlierUi::SlideY(Helpers::RectOf(Mission), static_cast<float>(moveY), kSlideSeconds, false,
                    [mission] { ShowObject(mission, false); });
  co_await engine::WaitForSeconds(1);
  ShowObject(LevelProgress, true);
  EarlierUi::SlideY(Helpers::RectOf(LevelProgress), 0, kSlideSeconds, false);
}

engine::Routine UIIngame::AnimResume() { co_await PlayCountDown(); }

// Both parts are hidden first, so that a part opened for an earlier level does not stay. At most
// one is then opened: ProgressPart for REACH_FINISH, RemainingPart for the three types whose
// remaining amount FixedUpdate writes.
void UIIngame::SetMissionName() {
  ShowObject(RemainingPart, false);
  ShowObject(ProgressPart, false);
  const LevelModel* level = Level();
  if (!level) return;
  switch (level->LevelType) {
    case LEVEL_TYPE::REACH_FINISH:
      EarlierUi::SetText(txtMissionName.Get(), "REACH FINISH IN TIME");
      EarlierUi::SetText(txtRemainName.Get(), "PROGRESS");
      ShowObject(ProgressPart, true);
      SetCheckPointProgress();
      break;
    case LEVEL_TYPE::REACH_NEARMISS:
      EarlierUi::SetText(txtMissionName.Get(), "NEAR-MISS " + std::to_string(level->TargetNearMiss) + " CARS IN " +
                                                   std::to_string(level->BaseTime) + " SECONDS");
      EarlierUi::SetText(txtRemainName.Get(), "REMAINING NEAR_MISS");
      ShowObject(RemainingPart, true);
      break;
    case LEVEL_TYPE::REACH_DISTANCE:
      EarlierUi::SetText(txtRemainName.Get(), "REMAINING DISTANCE");
      ShowObject(RemainingPart, true);
      break;
    case LEVEL_TYPE::REACH_COMBO:
      EarlierUi::SetText(txtRemainName.Get(), "REMAINING COMBO");
      ShowObject(RemainingPart, true);
      break;
    default:
      break;
  }
}

void UIIngame::SetCheckPointProgress() {
  if (!checkPointList) return;
  while (checkPointList->childCount() > 0) engine::GameObject::DestroyImmediate(checkPointList->GetChild(0));
}

// Picks the child by position, so the order of MissionInfo's children in the layout matters: the
// third is shown only in CAREER and TIME_TRIAL. With fewer than three children nothing changes.
void UIIngame::SetUiMode() {
  if (!MissionInfo || MissionInfo->childCount() < 3) return;
  const MODE_TYPE mode = ModeOfLevel();
  MissionInfo->GetChild(2)->SetActive(mode == MODE_TYPE::CAREER || mode == MODE_TYPE::TIME_TRIAL);
}

// The tween is killed before the fill is set, or it would go on to overwrite the empty value.
void UIIngame::ResetLiftCountDown() {
  Lifting.Kill();
  EarlierUi::SetFill(liftFillImg.Get(), kLiftEmpty);
}

// Fills the gauge from empty over timeRefill seconds. isLiftRefill stays true until the tween
// completes, and the handle is kept in Lifting so that a drain or a reset can stop it.
void UIIngame::RefillLift() {
  ResetLiftCountDown();
  if (ingameCal) ingameCal->isLiftRefill = true;
  engine::Ref<IngameCalculator> ride = ingameCal;
  Lifting = FillTween::To(liftFillImg.Get(), kLiftFull, ride ? ride->timeRefill : 0, liftFillImg.Get());
  Lifting.OnComplete([ride] {
    if (ride) ride->isLiftRefill = false;
  });
}

// Drains the gauge from its present fill over maxTimeLift seconds. Reaching empty brings the front
// wheel down and starts the refill, which closes the loop; a missing bike skips only the first of
// these.
void UIIngame::CountDownLift() {
  engine::Ref<UIIngame> self(this);
  Lifting.Kill();
  Lifting = FillTween::To(liftFillImg.Get(), kLiftEmpty, ingameCal ? ingameCal->maxTimeLift : 0, liftFillImg.Get());
  Lifting.OnComplete([self] {
    if (!self) return;
    if (self->bike) self->bike->FrontLiftDown();
    self->RefillLift();
  });
}

// Restarts the combo timer from full. Killing the image's running tween first keeps two timers
// from writing the same fill: a timer that has dropped to 0.4 jumps back to 1 and runs for the
// whole timeLimitCombo again.
void UIIngame::CountDownCombo() {
  if (!comboFillImg) return;
  engine::TweenManager::Current().KillTarget(comboFillImg.Get());
  comboFillImg->SetFillAmount(1);
  FillTween::To(comboFillImg.Get(), 0, ingameCal ? ingameCal->timeLimitCombo : 0, comboFillImg.Get());
}

void UIIngame::ShowWheelieBtn(bool active) { ShowObject(WheelieBtn, active); }

void UIIngame::ChangeColorScore(int index) {
  // With the two colours from BindParts, 1 and 2 pick entries 0 and 1, while 0 and 3 are ignored.
  // The lower bound also protects the cast of index - 1 to an unsigned type.
  if (index < 1 || index > static_cast<int>(ScoreColor.size()) || !Score) return;
  if (auto* text = Score->GetComponentInChildren<engine::Text>(true)) {
    text->color = ScoreColor[static_cast<size_t>(index - 1)];
  }
}

void UIIngame::ShowBanner(engine::GameObject* banner) {
  if (!banner) return;
  banner->SetActive(true);
  EarlierUi::SlideX(banner->GetComponent<engine::RectTransform>(), 0, kBannerSeconds, false);
}

// The banner stays active until it has slid out to -moveX2, and the callback then deactivates it
// through its own Ref.
void UIIngame::HideBanner(engine::GameObject* banner) {
  if (!banner) return;
  engine::Ref<engine::GameObject> target(banner);
  EarlierUi::SlideX(banner->GetComponent<engine::RectTransform>(), static_cast<float>(-moveX2), kBannerSeconds, false,
                    [target] { ShowObject(target, false); });
}

void UIIngame::ShowOppoLane() { ShowBanner(OppoLane.Get()); }
void UIIngame::HideOppoLane() { HideBanner(OppoLane.Get()); }
void UIIngame::ShowHighSpeed() { ShowBanner(HighSpeed.Get()); }
void UIIngame::HideHighSpeed() { HideBanner(HighSpeed.Get()); }
void UIIngame::ShowCombo() { ShowBanner(Combo.Get()); }
void UIIngame::HideCombo() { HideBanner(Combo.Get()); }

std::string UIIngame::CollectRichText(const std::string& text, int count, const engine::Color& collected) {
  const std::string collectedHex = engine::HtmlColor::ToHexRGBA(collected);
  const std::string whiteHex = engine::HtmlColor::ToHexRGBA(engine::Color::White());
  std::string rich;
  for (size_t i = 0; i < text.size(); ++i) {
    rich += "<color=#" + (static_cast<int>(i) < count ? collectedHex : whiteHex) + ">" + text[i] + "</color>";
  }
  return rich;
}

void UIIngame::ShowCollectText(const std::string& text, int count) {
  EarlierUi::SetText(txtCollectText.Get(), CollectRichText(text, count, collectedTextColor));
  // Stops the run for the previous text, whose slide out would otherwise pull the new text away
  // early.
  collect_.Stop();
  collect_ = StartRoutine(ShowCollect());
}

engine::Routine UIIngame::ShowCollect() {
  EarlierUi::SlideY(Helpers::RectOf(ColectText), static_cast<float>(moveXShowQuest), kSlideSeconds, false);
  co_await engine::WaitForSeconds(kSlideSeconds + kCollectHold);
  EarlierUi::SlideY(Helpers::RectOf(ColectText), static_cast<float>(moveXHideQuest), kSlideSeconds, false);
}

// Stops the routine first, so that it cannot start its slide out later, then jumps to the hidden
// height.
void UIIngame::HideCollectText() {
  collect_.Stop();
  EarlierUi::MoveY(Helpers::RectOf(ColectText), static_cast<float>(moveXHideQuest));
}

// While a queue routine is running the name is only added; its loop picks it up, so two routines
// never share the banner.
void UIIngame::ShowCompleteQuest(const std::string& questName) {
  questComplete.push_back(questName);
  if (!isShowQuestCom) StartRoutine(ShowQuestQueue());
}

// Moves the level progress out of the way, shows the names in order of arrival and brings the
// progress back once the queue is empty. Each name takes 2 + 0.5 seconds, so three of them hold
// the banner for 7.5.
engine::Routine UIIngame::ShowQuestQueue() {
  isShowQuestCom = true;
  EarlierUi::SlideY(Helpers::RectOf(LevelProgress), static_cast<float>(moveY), kSlideSeconds, false);
  while (!questComplete.empty()) {
    ShowObject(CompleteQuest, true);
    EarlierUi::SetText(txtQuestComplete.Get(), questComplete.front());
    EarlierUi::SlideY(Helpers::RectOf(CompleteQuest), static_cast<float>(moveXShowQuest), kSlideSeconds, false);
    co_await engine::WaitForSeconds(kQuestHold);
    EarlierUi::SlideY(Helpers::RectOf(CompleteQuest), static_cast<float>(moveXHideQuest), kSlideSeconds, false);
    co_await engine::WaitForSeconds(kQuestGap);
    ShowObject(CompleteQuest, false);
    // The name leaves the queue only after its showing, and the loop test then sees any names
    // added during the waits.
    questComplete.pop_front();
  }
  isShowQuestCom = false;
  EarlierUi::SlideY(Helpers::RectOf(LevelProgress), 0, kSlideSeconds, false);
}

void UIIngame::HideCompleteQuest() {
  EarlierUi::MoveY(Helpers::RectOf(CompleteQuest), static_cast<float>(moveXHideQuest));
  EarlierUi::MoveY(Helpers::RectOf(LevelProgress), 0);
}

engine::GameObject* UIIngame::GetPosSpawn(int index) const {
  return ScorePopUps::Anchor(index, leftPos, centerPos, rightPos);
}

// A score of 50 gives "+50" in colour 0; SpawnTimeUI adds an "s" and uses colour 1.
void UIIngame::SpawnScoreUI(int dirIndex, int score) { SpawnPopup(dirIndex, "+" + std::to_string(score), 0); }

void UIIngame::SpawnTimeUI(int dirIndex, float time) { SpawnPopup(dirIndex, "+" + EarlierUi::Fixed(time, 1) + "s", 1); }

// A direction without an anchor, or a colour index outside ScoreColor, which is empty until
// BindParts has run, drops the pop-up.
void UIIngame::SpawnPopup(int dirIndex, const std::string& text, size_t colorIndex) {
  engine::GameObject* anchor = GetPosSpawn(dirIndex);
  if (!anchor || colorIndex >= ScoreColor.size()) return;
  ScorePopUps::Spawn(*gameObject(), scoreSpawner.Get(), scoreNearMiss.Get(), anchor, text, ScoreColor[colorIndex]);
}

}  // namespace Orvane
