/*
 * Declares the garage home popup, which joins a list of bike entries, the stat texts for one bike
 * and a handler for each kind of button press. PopupBase drives it through the overrides
 * BindParts, OnEnable, SetupButtons, ShowStart and ShowCompleted. Scrolling and waiting work is
 * declared as private engine::Routine members, so it can spread over several frames instead of
 * blocking a handler. MenuShortcuts opens this popup and asks for UITop from its callback.
 */
#pragma once
#include <string>
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/core/Routine.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace Orvane {

// A forward declaration is enough because the header names BikeItem only inside Ref handles. Code
// that reads a BikeItem's members must include its full definition.
class BikeItem;

// The garage's home screen: the carousel of every bike, the shown bike's stats, and the race,
// customise, upgrade, buy, spin, daily and shop buttons.
class MenuMainUI : public engine::ComponentOf<MenuMainUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "MenuMainUI";
  static constexpr const char* colorStar = "#F8DC57";
  static constexpr int kSpinVisit = 4;
  static constexpr float kDailyCheckDelay = 1;
  static constexpr float kRaceFadeSeconds = 0.5f;
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::GameObject> ItemHolder, ItemPrefab;
  engine::Ref<engine::Text> classBike, nameBike, speedBike, power, handling, brake;
  std::vector<engine::Ref<engine::Image>> listStar;
  engine::Ref<engine::Button> btnRace, btnBuy, btnSpin, btnUpgrade, btnDaily, btnShop, btnNext, btnBack;
  engine::Ref<engine::GameObject> GroupbtnCustomize, btnCustomize;
  engine::Ref<engine::Text> price;
  engine::Ref<engine::GameObject> icGold, icGem;
  engine::Ref<engine::GameObject> levelRequire;
  engine::Ref<engine::Text> txtLevelRequire;
  int m_currentBike = 1;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::GameObject> btnUnlock;
  int idBikeCurrent = 1;
  // Holds handles rather than the entries themselves, so clearing this vector is not by itself a
  // way to remove entries from the scene.
  std::vector<engine::Ref<BikeItem>> listBike;
  float smoothTime = 0.2f;
  engine::Ref<engine::ScrollRect> scrollRectBike;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::GameObject> tutUpgarde;

  void OnEnable() override;
  void InitBike(int bike);
  void SetInfoBike(int bikeID);
  void SetActiveButton(int bikeID);
  void OnBuy();
  void NextBike();
  void BackBike();
  void OnRace();
  void OnCustomize();
  void OnUpgrade();
  void OnSpin();
  void OnDaily();
  void OnShop();
  void hideTutUpgrade();
  void CheckTutUpgrade();
  // The carousel's content x that centres entry index in the view.
  float GlideTarget(size_t index) const;

 protected:
  void SetupButtons() override;
  void ShowStart() override;
  void ShowCompleted() override;

 private:
  void FillCarousel();
  void StepTo(int offset);
  void StartGlide(size_t index);
  engine::Routine Glide(float targetX);
  engine::Routine DailyCheck();
  engine::Routine RaceAfterFade();
};

}  // namespace Orvane
