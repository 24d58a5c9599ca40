#pragma once
#include <cstdint>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ride/progression/IPassiveIncomeScreen.h"

namespace Orvane {

// The earlier passive-income screen: cash a minute while away, what can be collected, the time
// until the store is full, a claim and an ad bonus. The passive-income service counts, and writes
// the count texts here, while the screen is shown.
class UIPassiveIncome : public engine::ComponentOf<UIPassiveIncome, PopupBase>, public IPassiveIncomeScreen {
 public:
  static constexpr const char* kLayout = "UIPassiveIncome";

  engine::Ref<engine::Text> txtCashPerMin;
  engine::Ref<engine::Text> txtTimeRemain;
  engine::Ref<engine::Text> txtCashCanCollect;
  engine::Ref<engine::Text> txtAdsTitle;
  engine::Ref<engine::Text> txtCurAds;
  engine::Ref<engine::Button> btnClaim;
  engine::Ref<engine::Button> btnAds;
  engine::Ref<engine::Button> btnClose;

  void BindParts(const ScreenParts& parts) override;

  void UpdateTextUI();
  void UpdateTextAdsCount() override;
  void UpdateTextRemain(int64_t ticks) override;
  void UpdateTextCash(int32_t cash) override;
  void OnClaim();
  void WatchAds();
  void OnClose();

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;
  void HideStart() override;
  void SetupButtons() override;
};

}  // namespace Orvane
