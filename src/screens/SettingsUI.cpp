/*
 * Shows the player's stored settings and writes each change back, applying it to the sound, the
 * input or the render quality on the way. Each show wires the handlers, puts the pages in their
 * starting places and then loads the stored values, in that order. A typical handler updates
 * _player, refreshes the widgets, informs the live system if it exists, clicks when in a ride, and
 * saves. Without _player the widgets still respond, but there is nothing to store the change in.
 * The two pages slide by tweens, which are stopped before the pages are placed anew.
 */
#include "screens/SettingsUI.h"

#include <algorithm>

#include "core/ui/Helpers.h"
#include "core/audio/MusicManager.h"
#include "core/audio/SoundController.h"
#include "core/data/DataManager.h"
#include "core/ui/GameStateManager.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/render/RenderQuality.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "ride/InputController.h"
#include "screens/GameplayUI.h"
#include "screens/RateUI.h"
#include "screens/Rotation.h"
#include "screens/ScreenButtons.h"

namespace Orvane {

namespace {

// These are the option positions in steeringDropdown, so they must match the order of its entries.
constexpr int kSteeringTilt = 0;
constexpr int kSteeringButtons = 1;

// Child order carries meaning for the callers: on the sound and music buttons child 0 is the off
// look and child 1 the on look, and on a quality button child 1 is the selected mark. A missing
// button or child is ignored.
void SetChildActive(const engine::Ref<engine::Button>& button, size_t child, bool active) {
  if (button && child < button->gameObject()->childCount()) button->gameObject()->children()[child]->SetActive(active);
}

void SetTabLook(const engine::Ref<engine::Button>& button, engine::Color background, engine::Color text) {
  if (!button) return;
  if (auto* image = button->GetComponent<engine::Image>()) image->color = background;
  if (auto* label = button->gameObject()->GetComponentInChildren<engine::Text>(true)) label->color = text;
}

bool InRide() {
  GameStateManager* states = GameStateManager::Instance();
  return states && states->curState == GAME_STATE::Ingame;
}

}  // namespace

void SettingsUI::BindParts(const ScreenParts& parts) {
  btnBack = parts.Get<engine::Button>("btnBack");
  btnRate = parts.Get<engine::Button>("btnRate");
  BtnControl = parts.Get<engine::Button>("Tabs/BtnControl");
  BtnGraphic = parts.Get<engine::Button>("Tabs/BtnGraphic");
  controlTab = parts.Object("Pages/controlTab");
  GraphicTab = parts.Object("Pages/GraphicTab");
  steeringDropdown = parts.Get<engine::Dropdown>("Pages/controlTab/steeringDropdown");
  gasDropdown = parts.Get<engine::Dropdown>("Pages/controlTab/gasDropdown");
  gearDropdown = parts.Get<engine::Dropdown>("Pages/controlTab/gearDropdown");
  flipController = parts.Get<engine::Toggle>("Pages/controlTab/flipController");
  SensitivitySlider = parts.Get<engine::Slider>("Pages/controlTab/SensitivitySlider");
  btnLow = parts.Get<engine::Button>("Pages/GraphicTab/btnLow");
  btnMedium = parts.Get<engine::Button>("Pages/GraphicTab/btnMedium");
  BtnHigh = parts.Get<engine::Button>("Pages/GraphicTab/BtnHigh");
  // The sound and music buttons sit outside "Pages", so they don't slide with the tabs.
  btnAudio = parts.Get<engine::Button>("btnAudio");
  btnMusic = parts.Get<engine::Button>("btnMusic");
  txtAudioOff = parts.Get<engine::Text>("btnAudio/txtAudioOff");
  txtMusicOff = parts.Get<engine::Text>("btnMusic/txtMusicOff");
}

void SettingsUI::ShowStart() {
  PopupBase::ShowStart();
  isChangeVolume = false;
  // The slider's range is set in here, before SetCurrentData gives it a value within that range.
  SetupButtons();
  InitializeTabs();
  SetCurrentData();
}

// ShowStart calls this on each show, so handlers are replaced rather than added. Otherwise a
// toggle would run twice per tap after the second show and cancel itself out.
void SettingsUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::ReplaceClick<SettingsUI>(btnBack.Get(), this, [](SettingsUI& screen) { screen.OnClose(); });
  if (btnRate) {
    btnRate->onClick.Clear();
    UIManager* ui = UIManager::Instance();
    GameplayUI* hud = ui ? ui->GetUI<GameplayUI>() : nullptr;
    const bool inRideHud = hud && hud->gameObject()->activeInHierarchy();
    if (_player && !_player->showRate && !inRideHud)
      ScreenButtons::OnClick(btnRate.Get(), this, &SettingsUI::OnClickRate);
    btnRate->gameObject()->SetActive(false);
  }
  ScreenButtons::ReplaceClick<SettingsUI>(BtnControl.Get(), this, [](SettingsUI& screen) { screen.OnSelectTab(0); });
  ScreenButtons::ReplaceClick<SettingsUI>(BtnGraphic.Get(), this, [](SettingsUI& screen) { screen.OnSelectTab(1); });
  ScreenButtons::ReplaceClick<SettingsUI>(btnLow.Get(), this, [](SettingsUI& screen) { screen.OnSelectQuality(0); });
  ScreenButtons::ReplaceClick<SettingsUI>(btnMedium.Get(), this, [](SettingsUI& screen) { screen.OnSelectQuality(1); });
  ScreenButtons::ReplaceClick<SettingsUI>(BtnHigh.Get(), this, [](SettingsUI& screen) { screen.OnSelectQuality(2); });
  ScreenButtons::ReplaceClick<SettingsUI>(btnAudio.Get(), this, [](SettingsUI& screen) { screen.OnToggleAudio(); });
  ScreenButtons::ReplaceClick<SettingsUI>(btnMusic.Get(), this, [](SettingsUI& screen) { screen.OnToggleMusic(); });

  engine::Ref<SettingsUI> self(this);
  // Binds a dropdown to a member function taking the chosen index. The reference is tested at call
  // time, so a late event on a destroyed screen is dropped.
  auto onChoice = [self](engine::Dropdown* dropdown, void (SettingsUI::*action)(int)) {
    if (!dropdown) return;
    dropdown->onValueChanged.Clear();
    dropdown->onValueChanged.Subscribe([self, action](int value) {
      if (self) (self.Get()->*action)(value);
    });
  };
  onChoice(steeringDropdown.Get(), &SettingsUI::OnSteeringChanged);
  onChoice(gasDropdown.Get(), &SettingsUI::OnGasChanged);
  onChoice(gearDropdown.Get(), &SettingsUI::OnGearChanged);
  if (flipController) {
    flipController->onValueChanged.Clear();
    flipController->onValueChanged.Subscribe([self](bool value) {
      if (self) self->OnFlipControllerChanged(value);
    });
  }
  if (SensitivitySlider) {
    SensitivitySlider->onValueChanged.Clear();
    // The range is set between Clear and Subscribe, so if it moves the slider's value,
    // OnSensitivityChanged doesn't store that as the player's choice.
    SensitivitySlider->SetMinValue(0);
    SensitivitySlider->SetMaxValue(1);
    SensitivitySlider->onValueChanged.Subscribe([self](float value) {
      if (self) self->OnSensitivityChanged(value);
    });
  }
}

// The distance a page travels: the width of the pages' parent, or the screen's width when there is
// no parent or it has no rect. One full width puts a waiting page just beside the visible one.
float SettingsUI::PagesWidth() const {
  const engine::GameObject* parent = controlTab ? controlTab->parent() : nullptr;
  auto* rect = parent ? parent->GetComponent<engine::RectTransform>() : nullptr;
  return rect ? rect->rect().width : engine::Engine::Current().input().ScreenSize().x;
}

void SettingsUI::InitializeTabs() {
  const float w = PagesWidth();
  // Stopped before placing the pages, since a slide left from the last show would keep moving them
  // afterwards.
  StopSlides();
  for (const auto& page : {controlTab, GraphicTab}) {
    // Centre anchors make x = 0 the middle of the parent, which the slide positions are counted
    // from.
    if (engine::RectTransform* rect = Helpers::RectOf(page)) rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  }
  if (engine::RectTransform* rect = Helpers::RectOf(controlTab)) rect->SetAnchoredPosition({0, kPageY});
  if (engine::RectTransform* rect = Helpers::RectOf(GraphicTab)) rect->SetAnchoredPosition({w, kPageY});
  if (controlTab) controlTab->SetActive(true);
  if (GraphicTab) GraphicTab->SetActive(false);
  currentTabIndex = 0;
  changeBtnTabStatus(0);
}

// The chosen tab gets a light background with dark text and the other the reverse. An index other
// than 0 or 1 leaves both as they are.
void SettingsUI::changeBtnTabStatus(int tabIndex) {
  if (tabIndex != 0 && tabIndex != 1) return;
  SetTabLook(BtnControl, tabIndex == 0 ? kLight : kDark, tabIndex == 0 ? kDark : kLight);
  SetTabLook(BtnGraphic, tabIndex == 1 ? kLight : kDark, tabIndex == 1 ? kDark : kLight);
}

void SettingsUI::StopSlides() {
  for (const auto& page : {controlTab, GraphicTab}) {
    if (engine::RectTransform* rect = Helpers::RectOf(page)) engine::TweenManager::Current().KillTarget(rect);
  }
}

// Moves a page from wherever it is now to toX, so the caller sets the starting position first. The
// y stays at kPageY.
void SettingsUI::Slide(engine::GameObject* page, float toX, bool hideWhenThere) {
  engine::RectTransform* rect = page ? page->GetComponent<engine::RectTransform>() : nullptr;
  if (!rect) return;
  engine::Ref<engine::RectTransform> target(rect);
  engine::Ref<SettingsUI> self(this);
  engine::TweenManager::Current()
      .TweenVec2(rect->anchoredPosition(), {toX, kPageY}, kSlideSeconds,
                 [target](engine::Vec2 position) {
                   if (target) target->SetAnchoredPosition(position);
                 })
      .SetEase(engine::Ease::OutQuart)
      .SetTarget(rect)
      .OnComplete([self, target, hideWhenThere] {
        // The tween can outlast the page or the screen, so both are tested. Only the outgoing page
        // is hidden at the end.
        if (!self || !target || !hideWhenThere) return;
        target->gameObject()->SetActive(false);
        // Reads the tab current at completion, not at the start, and makes sure its page is the
        // visible one.
        engine::GameObject* other = self->currentTabIndex == 1 ? self->GraphicTab.Get() : self->controlTab.Get();
        if (other) other->SetActive(true);
      });
}

// The controls page lives on the left and the graphics page on the right. With a width of 800,
// choosing graphics moves it from 800 to 0 and controls from 0 to -800; choosing controls moves it
// from -800 to 0 and graphics from 0 to 800. Choosing the current tab does nothing.
void SettingsUI::OnSelectTab(int tabIndex) {
  if (tabIndex == currentTabIndex || (tabIndex != 0 && tabIndex != 1)) return;
  changeBtnTabStatus(tabIndex);
  // A slide still running is cut off, and the pages then jump to the new slide's starting
  // positions, so the two never pull on one page together.
  StopSlides();
  // Both pages have to be visible during the slide; the outgoing one is hidden when it ends.
  if (controlTab) controlTab->SetActive(true);
  if (GraphicTab) GraphicTab->SetActive(true);
  const float w = PagesWidth();
  engine::RectTransform* controls = Helpers::RectOf(controlTab);
  engine::RectTransform* graphics = Helpers::RectOf(GraphicTab);
  for (engine::RectTransform* rect : {controls, graphics}) {
    if (rect) rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  }
  // Set before the slides start, because their completion reads it.
  currentTabIndex = tabIndex;
  if (tabIndex == 1) {
    if (graphics) graphics->SetAnchoredPosition({w, kPageY});
    if (controls) controls->SetAnchoredPosition({0, kPageY});
    Slide(GraphicTab.Get(), 0, false);
    Slide(controlTab.Get(), -w, true);
  } else {
    if (controls) controls->SetAnchoredPosition({-w, kPageY});
    if (graphics) graphics->SetAnchoredPosition({0, kPageY});
    Slide(controlTab.Get(), 0, false);
    Slide(GraphicTab.Get(), w, true);
  }
}

// Leaves the widgets as they were when there is no player data.
void SettingsUI::SetCurrentData() {
  if (!_player) return;
  currentQuality = _player->quality;
  SetCurrentQuality();
  // A volume above 0 counts as on, so a stored 0.4 shows the switch as on.
  isAudioOn = _player->sound > 0;
  isMusicOn = _player->music > 0;
  SetAudioMusicStates();
  SetControlDropdowns();
  // Brings the stored value into 4 to 6 and maps it to the slider's 0 to 1. A stored 5 gives 0.5;
  // a stored 7 becomes 6 and gives 1. OnSensitivityChanged holds the inverse, so both formulas
  // must change together.
  _player->sensitivity = std::clamp(_player->sensitivity, 4.0f, 6.0f);
  if (SensitivitySlider) SensitivitySlider->SetValueWithoutNotify((_player->sensitivity - 4) * 0.5f);
}

void SettingsUI::SetCurrentQuality() {
  // Keeps the index within the available levels: with maxQuality 2, a stored 5 marks the high
  // button.
  currentQuality = std::clamp(currentQuality, 0, maxQuality);
  const engine::Ref<engine::Button> buttons[] = {btnLow, btnMedium, BtnHigh};
  for (int i = 0; i < 3; ++i) SetChildActive(buttons[i], 1, i == currentQuality);
}

void SettingsUI::SetAudioMusicStates() {
  SetChildActive(btnAudio, 0, !isAudioOn);
  SetChildActive(btnAudio, 1, isAudioOn);
  SetChildActive(btnMusic, 0, !isMusicOn);
  SetChildActive(btnMusic, 1, isMusicOn);
  if (txtAudioOff) txtAudioOff->color = isAudioOn ? kDark : kLight;
  if (txtMusicOff) txtMusicOff->color = isMusicOn ? kDark : kLight;
}

void SettingsUI::SetControlDropdowns() {
  const bool tilt = _player && _player->driveType == ControllMode::Tilt;
  // Without player data the dropdown falls back to buttons, and the tilt slider is hidden with it.
  if (steeringDropdown) steeringDropdown->SetValueWithoutNotify(tilt ? kSteeringTilt : kSteeringButtons);
  ShowSlider(tilt);
  if (gasDropdown) gasDropdown->SetValueWithoutNotify(0);
  if (gearDropdown) gearDropdown->SetValueWithoutNotify(0);
  if (flipController) flipController->SetIsOnWithoutNotify(false);
}

void SettingsUI::ShowSlider(bool shown) {
  if (SensitivitySlider) SensitivitySlider->gameObject()->SetActive(shown);
}

void SettingsUI::OnSelectQuality(int qualityIndex) {
  currentQuality = qualityIndex;
  if (_player) _player->quality = qualityIndex;
  SoundClickIngame();
  // Clamps currentQuality before SetLevel reads it below, so the renderer isn't given a level
  // above maxQuality.
  SetCurrentQuality();
  Save();
  engine::Engine::Current().Get<engine::RenderQuality>().SetLevel(currentQuality);
}

void SettingsUI::OnToggleAudio() {
  isAudioOn = !isAudioOn;
  // Stores full volume or none, so a stored 0.4 becomes 0 when switched off and 1 when switched on
  // again.
  if (_player) _player->sound = isAudioOn ? 1.0f : 0.0f;
  SetAudioMusicStates();
  if (MusicManager* music = MusicManager::Instance()) music->SetVolume(isAudioOn ? 1.0f : 0.0f, 0);
  SoundClickIngame();
  Save();
}

void SettingsUI::OnToggleMusic() {
  isMusicOn = !isMusicOn;
  if (_player) _player->music = isMusicOn ? 1.0f : 0.0f;
  SetAudioMusicStates();
  if (MusicManager* music = MusicManager::Instance()) music->PlayMusic(isMusicOn);
  SoundClickIngame();
  Save();
}

void SettingsUI::OnSteeringChanged(int value) {
  const ControllMode mode = value == kSteeringButtons ? ControllMode::Button : ControllMode::Tilt;
  // An index that is neither option returns before mode is used, so the Tilt it would fall back to
  // is not applied.
  if (value != kSteeringButtons && value != kSteeringTilt) return;
  if (_player) _player->driveType = mode;
  ShowSlider(mode == ControllMode::Tilt);
  // The stored type covers later rides; this changes the controller that exists right now.
  if (InputController* input = InputController::Instance()) input->driveType = mode;
  SoundClickIngame();
  Save();
}

void SettingsUI::OnSensitivityChanged(float value) {
  // Maps the slider's 0 to 1 onto 4 to 6: 0.5 gives 5.
  const float sensitivity = 4 + 2 * value;
  if (_player) _player->sensitivity = sensitivity;
  if (InputController* input = InputController::Instance()) input->tiltSensitivity = sensitivity;
  SoundClickIngame();
  Save();
}

void SettingsUI::OnGasChanged(int) {
  SoundClickIngame();
  Save();
}

void SettingsUI::OnGearChanged(int) {
  SoundClickIngame();
  Save();
}

void SettingsUI::OnFlipControllerChanged(bool) {
  SoundClickIngame();
  Save();
}

// Silent outside a ride, so the handlers can call it without testing the game state.
void SettingsUI::SoundClickIngame() {
  if (!InRide()) return;
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(Sound::CLick);
}

void SettingsUI::OnClickRate() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<RateUI>(false);
}

void SettingsUI::OnClose() {
  // Plays the click directly, because SoundClickIngame would stay silent outside a ride.
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(Sound::CLick);
  if (!InRide() && isChangeVolume) Save();
  Hide();
  Rotation::BlockDrag(false);
}

void SettingsUI::Save() {
  if (DataManager* manager = data()) manager->Save();
}

// Hands the visitor each reference field of this class. A new Ref field in the header needs a line
// here too, or the visitor won't see it.
void SettingsUI::Refs(engine::RefVisitor& visit) {
  visit(btnBack);
  visit(btnRate);
  visit(BtnControl);
  visit(BtnGraphic);
  visit(controlTab);
  visit(GraphicTab);
  visit(steeringDropdown);
  visit(gasDropdown);
  visit(gearDropdown);
  visit(flipController);
  visit(SensitivitySlider);
  visit(btnAudio);
  visit(btnMusic);
  visit(txtAudioOff);
  visit(txtMusicOff);
  visit(btnLow);
  visit(btnMedium);
  visit(BtnHigh);
  visit(mrecPos);
}

}  // namespace Orvane
