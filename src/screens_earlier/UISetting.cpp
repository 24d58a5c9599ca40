/*
 * Puts changes of quality, controls and volume into the player's record and applies them to the
 * running game at once. ShowStart loads the record into the widgets through SetCurrentData, and
 * from then on each handler writes back what the player changes. Quality and control changes are
 * saved as they happen, while a volume change only sets isChangeVolume, which OnClose checks
 * outside a ride. The sound of a click and the way the popup closes both depend on whether a ride
 * is running.
 */
#include "screens_earlier/UISetting.h"

#include <algorithm>

#include "core/audio/MusicManager.h"
#include "core/audio/SoundController.h"
#include "core/data/DataManager.h"
#include "core/ui/GameStateManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderQuality.h"
#include "ride/BikeController.h"
#include "ride/InputController.h"
#include "ride/LevelController.h"
#include "screens/UITop.h"
#include "screens_earlier/EarlierUi.h"

namespace Orvane {

namespace {

// Real seconds for which the loading object shows before the new quality level is set.
constexpr float kQualityWait = 0.25f;

// A missing state manager counts as not riding.
bool InRide() {
  const GameStateManager* states = GameStateManager::Instance();
  return states && states->curState == GAME_STATE::Ingame;
}

void PlayClick() {
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(Sound::CLick);
}

}  // namespace

void UISetting::BindParts(const ScreenParts& parts) {
  txtQuality = parts.Get<engine::Text>("Panel/Quality/txtQuality");
  btnNext = parts.Get<engine::Button>("Panel/Quality/btnNext");
  btnPrev = parts.Get<engine::Button>("Panel/Quality/btnPrev");
  Loading = parts.Object("Loading");
  controlOpt1On = parts.Object("Panel/Control/Opt1/On");
  controlOpt1Off = parts.Object("Panel/Control/Opt1/Off");
  controlOpt2On = parts.Object("Panel/Control/Opt2/On");
  controlOpt2Off = parts.Object("Panel/Control/Opt2/Off");
  controlOpt3On = parts.Object("Panel/Control/Opt3/On");
  controlOpt3Off = parts.Object("Panel/Control/Opt3/Off");
  volumeSlider = parts.Get<engine::Slider>("Panel/Volume/volumeSlider");
  // These are the parents of the On and Off objects above and carry the buttons; index 0 is Opt1.
  for (int i = 0; i < 3; ++i) controlButtons_[i] = parts.Object("Panel/Control/Opt" + std::to_string(i + 1));
  btnClose_ = parts.Get<engine::Button>("Panel/btnClose");
}

void UISetting::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnNext.Get(), this, [this] { ChangeQuality(1); });
  EarlierUi::OnClick(btnPrev.Get(), this, [this] { ChangeQuality(-1); });
  for (int i = 0; i < 3; ++i) {
    engine::GameObject* option = controlButtons_[i].Get();
    // Index i becomes scheme i + 1, the number ChangeControl switches on.
    EarlierUi::OnClick(option ? option->GetComponent<engine::Button>() : nullptr, this,
                       [this, i] { ChangeControl(i + 1); });
  }
  if (volumeSlider) {
    // The handler tests a Ref instead of capturing a bare this, so a slider change that arrives
    // once the popup is gone does nothing.
    engine::Ref<UISetting> self(this);
    volumeSlider->onValueChanged.Subscribe([self](float) {
      if (self) self->ChangeVolume();
    });
  }
  EarlierUi::OnClick(btnClose_.Get(), this, [this] { OnClose(); });
}

void UISetting::ShowStart() {
  PopupBase::ShowStart();
  // Cleared on each showing, so the flag speaks only for volume changes made since the popup
  // opened.
  isChangeVolume = false;
  SetCurrentData();
}

void UISetting::SetCurrentData() {
  EarlierUi::SetActive(Loading.Get(), false);
  // Without a player record the widgets keep what they last showed; only the loading object has
  // been hidden.
  if (!_player) return;
  currentQuality = _player->quality;
  SetCurrentQuality();
  // Tilt outranks the side: exactly one of the three options is on, and with tilt it is the third
  // whatever driveDirect holds.
  const bool tilt = _player->driveType == ControllMode::Tilt;
  const bool right = _player->driveDirect == ControllUIDirect::Right;
  SetControlOption(1, !tilt && right);
  SetControlOption(2, !tilt && !right);
  SetControlOption(3, tilt);
  // Setting the value silently keeps this refresh from running ChangeVolume, which would mark the
  // volume as changed by the player.
  if (volumeSlider) volumeSlider->SetValueWithoutNotify(_player->sound);
}

// The option must be 1 to 3, as it indexes the table directly; each call turns one object of the
// pair on and the other off.
void UISetting::SetControlOption(int option, bool on) {
  engine::GameObject* pairs[3][2] = {{controlOpt1On.Get(), controlOpt1Off.Get()},
                                     {controlOpt2On.Get(), controlOpt2Off.Get()},
                                     {controlOpt3On.Get(), controlOpt3Off.Get()}};
  EarlierUi::SetActive(pairs[option - 1][0], on);
  EarlierUi::SetActive(pairs[option - 1][1], !on);
}

void UISetting::SetCurrentQuality() {
  // The upper bound is the smaller of maxQuality and the last name's index, so the lookup below
  // stays inside the list. With four names and maxQuality 3, a step up from 3 gives 4 and is
  // pulled back to 3. The list needs at least one name and maxQuality must not be negative, or the
  // bounds would cross.
  currentQuality = std::clamp(currentQuality, 0, std::min(maxQuality, static_cast<int>(lstQuality.size()) - 1));
  EarlierUi::SetText(txtQuality.Get(), lstQuality[currentQuality]);
  EarlierUi::SetInteractable(btnNext.Get(), currentQuality < maxQuality);
  EarlierUi::SetInteractable(btnPrev.Get(), currentQuality > 0);
}

void UISetting::ChangeQuality(int offset) {
  currentQuality += offset;
  SetCurrentQuality();
  SoundClickIngame();
  if (DataManager* manager = data()) {
    manager->playerModel().quality = currentQuality;
    manager->Save();
  }
  StartRoutine(ApplyQuality());
}

// The level is read after the wait, not when the button is pressed, so a further press during the
// wait changes what gets applied.
engine::Routine UISetting::ApplyQuality() {
  EarlierUi::SetActive(Loading.Get(), true);
  // Real time: the ride's pause stops game time.
  co_await engine::WaitForSecondsRealtime{kQualityWait};
  engine::Engine::Current().Get<engine::RenderQuality>().SetLevel(currentQuality);
  EarlierUi::SetActive(Loading.Get(), false);
}

void UISetting::ChangeVolume() {
  if (!volumeSlider) return;
  const float volume = volumeSlider->value();
  if (_player) _player->sound = volume;
  // Only marks the change, as the slider can report many values in one drag and a save for each
  // would be wasteful.
  isChangeVolume = true;
  SoundClickIngame();
  if (MusicManager* music = MusicManager::Instance()) music->SetVolume(volume, 0);
  const LevelController* ride = LevelController::Instance();
  if (BikeController* bike = ride ? ride->bike.Get() : nullptr) {
    bike->SetVolume(volume);
    bike->ActiveSound(false);
  }
}

void UISetting::ChangeControl(int typeControl) {
  DataManager* manager = data();
  if (!manager) return;
  PlayerModel& player = manager->playerModel();
  switch (typeControl) {
    case 1:
      player.driveType = ControllMode::Button;
      player.driveDirect = ControllUIDirect::Right;
      break;
    case 2:
      player.driveType = ControllMode::Button;
      player.driveDirect = ControllUIDirect::Left;
      break;
    case 3:
      player.driveType = ControllMode::Tilt;
      // The stored side is left alone, so the record still holds the last left or right choice.
      break;
    default:
      break;
  }
  SoundClickIngame();
  const LevelController* ride = LevelController::Instance();
  if (InputController* input = ride ? ride->input.Get() : nullptr) input->driveType = player.driveType;
  manager->Save();
  // Reloads the widgets from the record, which moves the On and Off marks to the chosen scheme.
  SetCurrentData();
}

void UISetting::SoundClickIngame() {
  if (InRide()) PlayClick();
}

void UISetting::OnClose() {
  if (InRide()) {
    PlayClick();
    Hide();
    return;
  }
  // Quality and controls were saved when they changed, so volume is the one setting that can still
  // be waiting here.
  if (isChangeVolume) {
    if (DataManager* manager = data()) manager->Save();
  }
  Hide();
  // The top bar is brought back only on this path; closing during a ride returns before it.
  if (UIManager* ui = UIManager::Required("showing the top bar")) ui->ShowPopup<UITop>(false);
}

void UISetting::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(txtQuality);
  visit(btnNext);
  visit(btnPrev);
  visit(Loading);
  visit(controlOpt1On);
  visit(controlOpt1Off);
  visit(controlOpt2On);
  visit(controlOpt2Off);
  visit(controlOpt3On);
  visit(controlOpt3Off);
  visit(volumeSlider);
  for (auto& option : controlButtons_) visit(option);
  visit(btnClose_);
}

}  // namespace Orvane
