#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/math/Vec3.h"
#include "screens_earlier/GarageStates.h"

namespace Orvane {

struct BikeModel;
struct CustomModel;
class DataManager;
class UIGarage;

// The earlier garage's buying: the entry chosen in the list of the current customise state is
// bought with cash, or the not-enough-money popup says what was missing. Also the home panel's
// badges.
class UIGarageLogic : public engine::ComponentOf<UIGarageLogic> {
 public:
  engine::Ref<UIGarage> uiGara;
  CUSTOM_STATE cusState = CUSTOM_STATE::None;
  engine::Ref<DataManager> data;
  engine::Vec3 buyFxPos{0, 0.08f, 0};

  void Start() override;

  void OnBuy();
  void OnBuyBike();
  void OnBuyColor() { BuyPart(CUSTOM_STATE::Color); }
  void OnBuyDecal() { BuyPart(CUSTOM_STATE::Decal); }
  void OnBuyGlove() { BuyPart(CUSTOM_STATE::Glove); }
  void OnBuyKeychain() { BuyPart(CUSTOM_STATE::Keychain); }
  void BuyBikeDone(BikeModel& bike);
  // Unlocks the entry (on the current bike, or for the player for a glove) and wears it.
  void BuyPartDone(CUSTOM_STATE state, int id);
  void LackMoney(const std::string& name);
  void CheckToolTip();

  void Refs(engine::RefVisitor& visit) override;

 private:
  DataManager* Data();
  void BuyPart(CUSTOM_STATE state);
  // Pays price in cash when the balance covers it; else the not-enough-money popup for name.
  bool Pay(int price, const std::string& name);
};

}  // namespace Orvane
