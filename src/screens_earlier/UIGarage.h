#pragma once
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ride/progression/IUpgradeFeedback.h"
#include "screens_earlier/GarageStates.h"

namespace Orvane {

struct BikeModel;
class UIBikeFactor;
class UIBikeList;
class UIBikeUpgrade;
class UICustomList;
class UIGarageLogic;
class UIPartList;

// The earlier garage: a home panel (race, daily reward, spin, daily quests, free cash) and a
// customise panel with the bike, paint, decal, glove and key-chain lists and the upgrade panel,
// the chosen bike's stats and the buy buttons. It shows the upgrade manager's feedback. The top
// bar's back button is shown on the customise panel and leaves with the garage.
class UIGarage : public engine::ComponentOf<UIGarage, PopupBase>, public IUpgradeFeedback {
 public:
  static constexpr const char* kLayout = "UIGarage";
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::Text> txtCusName;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Text> txtLevelRequire;
  engine::Ref<engine::Button> btnFreeCash;
  engine::Ref<engine::Button> btnRace;
  engine::Ref<engine::Button> btnBuy;
  engine::Ref<engine::Button> btnBuy2;
  engine::Ref<engine::Button> btnSpin;
  engine::Ref<engine::Button> btnDaily;
  engine::Ref<engine::Button> btnQuest;
  engine::Ref<engine::Button> btnGarage;
  engine::Ref<engine::Button> btnUpgrade;
  engine::Ref<engine::Button> btnColor;
  engine::Ref<engine::Button> btnGlove;
  engine::Ref<engine::Button> btnDecor;
  engine::Ref<engine::Button> btnKeychain;
  engine::Ref<engine::GameObject> HomeBtns;
  engine::Ref<engine::GameObject> AdsEvent;
  engine::Ref<engine::GameObject> BikeInfo;
  engine::Ref<engine::GameObject> CustomBtns;
  engine::Ref<engine::GameObject> CustomName;
  engine::Ref<engine::GameObject> CustomList;
  engine::Ref<engine::GameObject> TTFreeCash;
  engine::Ref<engine::GameObject> TTFreeSpin;
  engine::Ref<engine::GameObject> TTDailyReward;
  engine::Ref<engine::GameObject> TTDailyQuest;
  // The five lists: bikes, paints, decals, gloves, key chains.
  std::vector<engine::Ref<UICustomList>> customLists;
  engine::Ref<UIGarageLogic> garaLogic;
  engine::Ref<UIBikeFactor> bikefactor;
  engine::Ref<UIBikeUpgrade> bikeUp;
  CUSTOM_STATE curCus = CUSTOM_STATE::None;
  GARA_STATE garaState = GARA_STATE::Home;

  void OnOpenGarage();
  // The top bar's back step; does nothing while the screen is not shown.
  void OnBack();
  void ChangeUIGara(GARA_STATE state);
  void ChangeUICustom(CUSTOM_STATE state);
  void UIChooseBtnCus(CUSTOM_STATE state);
  void OnUpdateRaceBuyBtn(bool isCanRace);
  void ShowPrice(bool unlock, int price);
  void ShowLevelRequire(const BikeModel& bike);
  void ShowCustom(bool isShow);
  void OnBuy();
  void OnRace();
  void OnDaily();
  void OnSpin();
  void OnQuest();
  void OnFreeCash();
  // The free-cash ad: 2000 cash once the rewarded ad is earned.
  void GetCashAds();

  void ShowMoneyLack(const std::string& itemName) override;
  void PlayUpgradeEffect(const engine::Vec3& position) override;

  // The lists by kind; null when the layout lacks one.
  UIBikeList* BikeList() const;
  UIPartList* PartList(CUSTOM_STATE state) const;

  void OnDisable() override;
  void Refs(engine::RefVisitor& visit) override;

  static constexpr int kAdsCash = 2000;

 protected:
  void ShowStart() override;
  void SetupButtons() override;

 private:
  void SpawnAllLists();
  void ChooseCurrentBike();
  static void ShowTopBarBack(bool show);
};

}  // namespace Orvane
