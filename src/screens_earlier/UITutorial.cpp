/*
 * Plays five tutorial steps over the game's screens. ShowTut starts a step, ActiveStep or the Tut1
 * routine shows its panel and pointer, and the step's button leads through its done method to
 * StepDone, which hides the overlay, logs the step and saves. The enum value doubles as the index
 * into ListStep and ListOther, so the layout's children must stand in step order. Start relies on
 * the lists that Awake fills.
 */
#include "screens_earlier/UITutorial.h"

#include "core/audio/SoundController.h"
#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/TweenAnimation.h"
#include "ride/LevelController.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UISelectCareer.h"
#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

namespace {

constexpr size_t kSteps = 5;
constexpr float kFadeSeconds = 0.5f;
constexpr float kInputBlockSeconds = 0.5f;
constexpr float kWelcomeDelay = 1;
constexpr float kPointerDelay = 0.5f;
constexpr float kTypingSeconds = 2;
constexpr float kButtonDelay = 3;

void SetAlpha(engine::Image* image, float alpha) {
  if (image) image->color.a = alpha;
}

}  // namespace

// The name becomes part of the analytics event, so Wheelie is logged as "Tutorial_Wheelie";
// changing a string here changes the event.
std::string_view UITutorial::Name(Tutorial type) {
  switch (type) {
    case Tutorial::RaceGara:
      return "RaceGara";
    case Tutorial::RaceSelectCareer:
      return "RaceSelectCareer";
    case Tutorial::HighSpeed:
      return "HighSpeed";
    case Tutorial::NearMiss:
      return "NearMiss";
    case Tutorial::Wheelie:
      return "Wheelie";
  }
  return "";
}

void UITutorial::BindParts(const ScreenParts& parts) {
  // The welcome's text and button sit with its pointer: they show before its panel does.
  btnS1 = parts.Get<engine::Button>("Pointers/Pointer1/btnTut1");
  // Slot 0 stays null because btnS1 is bound above from another path, so the loop must start at 1.
  // Index 1 binds btnS2 from "Steps/Step2/btnDone".
  engine::Ref<engine::Button>* buttons[kSteps] = {nullptr, &btnS2, &btnS3, &btnS4, &btnS5};
  for (size_t i = 1; i < kSteps; ++i) {
    *buttons[i] = parts.Get<engine::Button>("Steps/Step" + std::to_string(i + 1) + "/btnDone");
  }
  transStep = parts.Object("Steps");
  transOther = parts.Object("Pointers");
  Bg = parts.Get<engine::Image>("Bg");
  Block = parts.Object("Block");
  txtTut1 = parts.Get<engine::Text>("Pointers/Pointer1/txtTut1");
  // The same button as btnS1, kept as an object so that Tut1 can hide it while the text is typed.
  btnTut1 = btnS1 ? btnS1->gameObject() : nullptr;
}

void UITutorial::Awake() {
  Singleton::Awake();
  // A duplicate that is not the singleton's instance leaves its lists unfilled.
  if (!IsInstance()) return;
  ListStep.clear();
  ListOther.clear();
  // Children past the fifth are ignored and a parent with fewer gives a shorter list, hence the
  // size checks before the lists are indexed.
  for (size_t i = 0; i < kSteps; ++i) {
    if (transStep && transStep->childCount() > i) ListStep.emplace_back(transStep->GetChild(i));
    if (transOther && transOther->childCount() > i) ListOther.emplace_back(transOther->GetChild(i));
  }
}

void UITutorial::Start() {
  BlockUI(false);
  ActiveBG(false);
  for (auto& step : ListStep) EarlierUi::SetActive(step.Get(), false);
  for (auto& pointer : ListOther) EarlierUi::SetActive(pointer.Get(), false);
  EarlierUi::OnClick(btnS1.Get(), this, [this] { Tut1Done(); });
  EarlierUi::OnClick(btnS2.Get(), this, [this] { Tut2Done(); });
  EarlierUi::OnClick(btnS3.Get(), this, [this] { Tut3Done(); });
  EarlierUi::OnClick(btnS4.Get(), this, [this] { Tut4Done(); });
  EarlierUi::OnClick(btnS5.Get(), this, [this] { Tut5Done(); });
}

void UITutorial::BlockUI(bool active) { EarlierUi::SetActive(Block.Get(), active); }

void UITutorial::ActiveBG(bool active) {
  // A fade-in that is still running would go on raising the alpha after it is set to 0 below.
  if (Bg) engine::TweenManager::Current().KillTarget(Bg.Get());
  if (!active) {
    // Hiding the parent hides the step panels but leaves their own active flags alone, which is
    // why ActiveStep sets every panel's flag anew.
    EarlierUi::SetActive(transStep.Get(), false);
    SetAlpha(Bg.Get(), 0);
    for (auto& pointer : ListOther) EarlierUi::SetActive(pointer.Get(), false);
    return;
  }
  EarlierUi::SetActive(transStep.Get(), true);
  if (!Bg) return;
  // The fade starts from the current alpha rather than from 0. Its target is Bg, which is how
  // KillTarget above finds it.
  engine::Ref<engine::Image> image = Bg;
  engine::TweenManager::Current()
      .TweenFloat([image] { return image ? image->color.a : 1.0f; }, 1, kFadeSeconds,
                  [image](float alpha) { SetAlpha(image.Get(), alpha); })
      .SetUpdate(true)
      .SetTarget(Bg.Get());
}

engine::Routine UITutorial::BlockUIInTime(float time) {
  BlockUI(true);
  co_await engine::WaitForSeconds{time};
  BlockUI(false);
}

void UITutorial::ShowTut(Tutorial type) {
  switch (type) {
    case Tutorial::HighSpeed:
    case Tutorial::NearMiss:
    case Tutorial::Wheelie:
      if (LevelController* ride = LevelController::Required("pausing the ride for a hint")) ride->OnPause();
      StartRoutine(BlockUIInTime(kInputBlockSeconds));
      ActiveStep(type);
      break;
    case Tutorial::RaceSelectCareer:
      ActiveStep(type);
      break;
    // The welcome has its own timed sequence and blocks input itself, so it does not pass through
    // ActiveStep.
    case Tutorial::RaceGara:
      StartRoutine(Tut1());
      break;
  }
}

void UITutorial::PlayPointer(int index, bool play) {
  // An index outside the list or an empty entry is ignored, so callers need not check the layout.
  if (index < 0 || index >= static_cast<int>(ListOther.size()) || !ListOther[index]) return;
  auto* animation = ListOther[index]->GetComponentInChildren<engine::TweenAnimation>(true);
  if (!animation) return;
  if (play) {
    animation->Restart();
  } else {
    animation->Rewind();
  }
}

// Leaves exactly one panel and one pointer on: NearMiss is 3, so only index 3 of each list is
// active. ActiveBG then shows the panels' parent.
void UITutorial::ActiveStep(Tutorial type) {
  const int index = static_cast<int>(type);
  for (size_t i = 0; i < ListStep.size(); ++i) EarlierUi::SetActive(ListStep[i].Get(), static_cast<int>(i) == index);
  for (size_t i = 0; i < ListOther.size(); ++i) {
    EarlierUi::SetActive(ListOther[i].Get(), static_cast<int>(i) == index);
  }
  PlayPointer(index, true);
  ActiveBG(true);
}

void UITutorial::TypeWelcome() {
  if (!txtTut1) return;
  txtTut1->gameObject()->SetActive(true);
  txtTut1->text.clear();
  engine::Ref<engine::Text> text = txtTut1;
  // The callback owns a copy of the whole text, since the widget's own text is overwritten as the
  // typing goes on.
  const std::string full = kWelcome;
  engine::TweenManager::Current()
      .TweenFloat(0, 1, kTypingSeconds,
                  [text, full](float share) {
                    // The cut counts bytes, which suits the plain ASCII welcome; a multi-byte
                    // character could be split. A 90-byte text at share 0.5 shows its first 45
                    // bytes.
                    if (text) text->text = full.substr(0, static_cast<size_t>(share * static_cast<float>(full.size())));
                  })
      .SetEase(engine::Ease::Linear)
      .SetTarget(txtTut1.Get());
}

// Counted from the start, the dimming begins at 1 s, the pointer and typing at 1.5 s, the typing
// ends at 3.5 s and the button appears at 4.5 s. Input stays blocked until the end.
engine::Routine UITutorial::Tut1() {
  BlockUI(true);
  co_await engine::WaitForSeconds{kWelcomeDelay};
  ActiveBG(true);
  co_await engine::WaitForSeconds{kPointerDelay};
  if (!ListOther.empty()) EarlierUi::SetActive(ListOther[0].Get(), true);
  // The button sits under the pointer object just activated, so it has to be hidden separately
  // until the text is out.
  EarlierUi::SetActive(btnTut1.Get(), false);
  TypeWelcome();
  co_await engine::WaitForSeconds{kButtonDelay};
  EarlierUi::SetActive(btnTut1.Get(), true);
  if (btnTut1) {
    if (auto* animation = btnTut1->GetComponent<engine::TweenAnimation>()) animation->Restart();
  }
  if (!ListStep.empty()) EarlierUi::SetActive(ListStep[0].Get(), true);
  BlockUI(false);
}

void UITutorial::Tut1Done() {
  if (UIManager* ui = UIManager::Required("opening the career screen")) ui->ShowSelectCareer();
  PlayPointer(0, false);
  StepDone(Tutorial::RaceGara);
}

void UITutorial::Tut2Done() {
  UIManager* ui = UIManager::Required("pressing the career screen's race button");
  UISelectCareer* career = ui ? ui->GetUI<UISelectCareer>() : nullptr;
  // Raises the race button's own click, so the listeners of a normal press run. Without the career
  // screen the step still ends.
  if (career && career->btnRace) career->btnRace->onClick.Raise();
  PlayPointer(1, false);
  StepDone(Tutorial::RaceSelectCareer);
}

// Counterpart of the pause in ShowTut. A missing level controller skips only the resume; the step
// is still logged and saved.
void UITutorial::ResumeRide(Tutorial type) {
  if (LevelController* ride = LevelController::Required("resuming the ride after a hint")) ride->OnResumeDelay();
  StepDone(type);
}

void UITutorial::Tut3Done() { ResumeRide(Tutorial::HighSpeed); }
void UITutorial::Tut4Done() { ResumeRide(Tutorial::NearMiss); }
void UITutorial::Tut5Done() { ResumeRide(Tutorial::Wheelie); }

void UITutorial::StepDone(Tutorial type) {
  ActiveBG(false);
  SoundClick();
  FirebaseLogger::RegularEvent("Tutorial_" + std::string(Name(type)));
  if (DataManager* manager = DataManager::Instance()) manager->Save();
}

// Closes the overlay without logging a step or saving, unlike StepDone.
void UITutorial::OnTutDone() {
  ActiveBG(false);
  SoundClick();
}

void UITutorial::SoundClick() {
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(Sound::CLick);
}

void UITutorial::Refs(engine::RefVisitor& visit) {
  visit(btnS1);
  visit(btnS2);
  visit(btnS3);
  visit(btnS4);
  visit(btnS5);
  visit(transStep);
  visit(transOther);
  for (auto& step : ListStep) visit(step);
  for (auto& pointer : ListOther) visit(pointer);
  visit(Bg);
  visit(Block);
  visit(txtTut1);
  visit(btnTut1);
}

}  // namespace Orvane
