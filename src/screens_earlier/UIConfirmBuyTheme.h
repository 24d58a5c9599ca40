#pragma once
#include "core/data/MapModel.h"
#include "core/data/TimeMap.h"
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

class CurrencyManager;

namespace Orvane {

// The earlier purchase confirmation of a map or of a time of day, paid in cash.
class UIConfirmBuyTheme : public engine::ComponentOf<UIConfirmBuyTheme, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIConfirmBuyTheme";

  engine::Ref<engine::Button> btnYes;
  engine::Ref<engine::Button> btnNo;
  engine::Ref<engine::Text> txtUnlockName;
  engine::Ref<engine::Text> txtPrice;
  // The entry offered (IDs): a map, or a time of day of that map (timeId 0: the map itself).
  int curMap = 0;
  int curTime = 0;
  engine::Ref<::CurrencyManager> currency;

  void BindParts(const ScreenParts& parts) override;

  void SetUpUi(const MapModel& map);
  void SetUpUi(const MapModel& map, const TimeMap& time);
  // Unlocks the entry for its price when the cash covers it (and the free-play screen redraws its
  // rows and race button), else shows the not-enough-money popup; hides in every case.
  void OnYes();
  void OnNo();

  void Start() override;
  void Refs(engine::RefVisitor& visit) override;

 protected:
  void SetupButtons() override;

 private:
  void Offer(const std::string& name, int price);
};

}  // namespace Orvane
