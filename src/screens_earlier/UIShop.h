#pragma once
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"

namespace Orvane {

class UIShopItem;
class UIShopLogic;

// The earlier shop: three tabs, each with its page, and rows of free entries paid by rewarded ads.
class UIShop : public engine::ComponentOf<UIShop, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIShop";

  // Tab buttons, each with its highlight as first child.
  std::vector<engine::Ref<engine::Button>> BtnShop;
  // The entry rows' buttons, each carrying its row.
  std::vector<engine::Ref<engine::Button>> BtnBuys;
  std::vector<engine::Ref<engine::GameObject>> partPages;
  int curShopStateId = 0;
  engine::Ref<UIShopLogic> shopLogic;

  void BindParts(const ScreenParts& parts) override;

  // Row i shows catalogue entry i; rows past the catalogue are hidden.
  void SetUpUIPack();
  void ChangeUIBtnAndPage();
  void OnSelectPage(int id);

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;
  void SetupButtons() override;

 private:
  UIShopItem* Row(size_t index) const;
};

}  // namespace Orvane
