/*
 * Declares the bike upgrade popup. BindParts fills the handles and lists from the layout, and
 * InitData, run at each ShowStart, passes the current bike to the bars and buy buttons in those
 * lists.
 */
#pragma once
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

class ItemButtonUpgrade;
class ItemUpgrade;

// Raises the current bike's power, handling and brake a step at a time for cash.
class UpgradeUI : public engine::ComponentOf<UpgradeUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "UpgradeUI";
  static constexpr const char* colorStar = "#F8DC57";
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::Text> classBike, nameBike, speedBike;
  std::vector<engine::Ref<engine::Image>> listStar;
  std::vector<engine::Ref<ItemUpgrade>> listUpgrades;
  std::vector<engine::Ref<ItemButtonUpgrade>> listButtonUpgrades;
  engine::Ref<engine::Button> btnBack, btnRace;

  void InitData();
  void OnBack();
  void OnRace();

 protected:
  void SetupButtons() override;
  void ShowStart() override;

 private:
  // Needs a data manager with a current bike; InitData checks both before the call.
  void SetInfo();
};

}  // namespace Orvane
