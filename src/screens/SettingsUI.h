/*
 * Holds the settings popup's widget handles together with the small state they display. BindParts
 * fills the handles and SetupButtons attaches the On... handlers to them. The private helpers do
 * the saving and the page movement for those handlers.
 */
#pragma once
#include "core/ui/PopupBase.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Orvane {

// The player's settings on two sliding pages, controls and graphics, with the sound and music
// switches. Every change is stored and saved at once and takes effect at once; showing the screen
// sets its controls without change events, so it never saves, clicks or changes the input.
class SettingsUI : public engine::ComponentOf<SettingsUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "SettingsUI";
  // The height shared by both pages; slides change x alone.
  static constexpr float kPageY = -55;
  static constexpr float kSlideSeconds = 0.5f;
  // Used as a pair: where the background takes one, the text takes the other.
  static constexpr engine::Color kLight{160 / 255.0f, 155 / 255.0f, 137 / 255.0f, 1};
  static constexpr engine::Color kDark{0, 0, 0, 1};

  engine::Ref<engine::Button> btnBack;
  engine::Ref<engine::Button> btnRate;
  engine::Ref<engine::Button> BtnControl;
  engine::Ref<engine::Button> BtnGraphic;
  engine::Ref<engine::GameObject> controlTab;
  engine::Ref<engine::GameObject> GraphicTab;
  engine::Ref<engine::Dropdown> steeringDropdown;
  engine::Ref<engine::Dropdown> gasDropdown;
  engine::Ref<engine::Dropdown> gearDropdown;
  engine::Ref<engine::Toggle> flipController;
  engine::Ref<engine::Slider> SensitivitySlider;
  engine::Ref<engine::Button> btnAudio;
  engine::Ref<engine::Button> btnMusic;
  engine::Ref<engine::Text> txtAudioOff;
  engine::Ref<engine::Text> txtMusicOff;
  engine::Ref<engine::Button> btnLow;
  engine::Ref<engine::Button> btnMedium;
  engine::Ref<engine::Button> BtnHigh;
  // The upper bound for currentQuality, counting from 0, so 2 allows the three quality buttons.
  int maxQuality = 2;
  int currentQuality = 0;
  // This and isMusicOn are worked out from the stored volumes on each show, then flipped by the
  // toggles.
  bool isAudioOn = true;
  bool isMusicOn = true;
  // 0 is the controls page and 1 the graphics page. A finishing slide reads it to decide which
  // page to show.
  int currentTabIndex = 0;
  bool isChangeVolume = false;
  engine::Ref<engine::GameObject> mrecPos;

  void BindParts(const ScreenParts& parts) override;

  void InitializeTabs();
  void changeBtnTabStatus(int tabIndex);
  void OnSelectTab(int tabIndex);
  void SetCurrentData();
  void SetCurrentQuality();
  void SetAudioMusicStates();
  void SetControlDropdowns();
  void OnSelectQuality(int qualityIndex);
  void OnToggleAudio();
  void OnToggleMusic();
  void OnSteeringChanged(int value);
  void OnSensitivityChanged(float value);
  void OnGasChanged(int value);
  void OnGearChanged(int value);
  void OnFlipControllerChanged(bool value);
  void SoundClickIngame();
  void OnClickRate();
  void OnClose();
  void SetupButtons() override;

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;

 private:
  void Save();
  void ShowSlider(bool shown);
  // toX is measured from the parent's centre, and hideWhenThere is true for the page that is
  // leaving.
  void Slide(engine::GameObject* page, float toX, bool hideWhenThere);
  void StopSlides();
  float PagesWidth() const;
};

}  // namespace Orvane
