/*
 * Assembles the shop's rows at bind time and fills them from the catalogue on each showing and
 * again after each credit. BindParts adds one UIShopLogic to the screen and a UIShopItem to each
 * buy button it finds, and the rows share that logic object. A press goes from the row to the
 * logic, and once the reward is paid the logic calls back into SetUpUIPack. Tabs work apart from
 * this: curShopStateId alone decides which page and highlight are active.
 */
#include "screens_earlier/UIShop.h"

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"
#include "engine/core/GameObject.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UIShopItem.h"
#include "screens_earlier/UIShopLogic.h"

namespace Orvane {

namespace {

constexpr int kTabs = 3;
constexpr int kRows = 2;

}  // namespace

void UIShop::BindParts(const ScreenParts& parts) {
  shopLogic = parts.screen()->AddComponent<UIShopLogic>();
  engine::Ref<UIShop> self(this);
  shopLogic->onCredited = [self] {
    if (self) self->SetUpUIPack();
  };
  for (int i = 1; i <= kTabs; ++i) {
    const std::string tab = std::to_string(i);
    BtnShop.emplace_back(parts.Get<engine::Button>("BtnShop/Tab" + tab));
    partPages.emplace_back(parts.Object("Pages/Page" + tab));
  }
  for (int i = 1; i <= kRows; ++i) {
    // Both rows sit on the first page; the other pages get no rows here.
    const std::string path = "Pages/Page1/Rows/Row" + std::to_string(i);
    auto* button = parts.Get<engine::Button>(path + "/btnBuy");
    // A missing button still takes its place in the list, so the later rows keep their catalogue
    // index; Row then returns null for the gap.
    BtnBuys.emplace_back(button);
    if (!button) continue;
    auto* row = button->gameObject()->AddComponent<UIShopItem>();
    // UIShopItem::Awake gives up when btnBuy is empty, so this must be set before Awake runs.
    row->btnBuy = button;
    row->shopLogic = shopLogic;
    row->titleContent1 = parts.Get<engine::Text>(path + "/titleContent1");
    row->titleContent2 = parts.Object(path + "/titleContent2");
    row->gold = parts.Object(path + "/gold");
    row->valueGold = parts.Get<engine::Text>(path + "/gold/valueGold");
    row->cash = parts.Object(path + "/cash");
    row->valueCash = parts.Get<engine::Text>(path + "/cash/valueCash");
    row->thumb = parts.Get<engine::Image>(path + "/thumb");
  }
}

void UIShop::SetupButtons() {
  PopupBase::SetupButtons();
  for (size_t i = 0; i < BtnShop.size(); ++i) {
    EarlierUi::OnClick(BtnShop[i].Get(), this, [this, i] { OnSelectPage(static_cast<int>(i)); });
  }
}

void UIShop::ShowStart() {
  PopupBase::ShowStart();
  if (shopLogic) shopLogic->data = data();
  SetUpUIPack();
  // Each showing starts again on the first tab, whatever was open before.
  curShopStateId = 0;
  ChangeUIBtnAndPage();
}

UIShopItem* UIShop::Row(size_t index) const {
  return index < BtnBuys.size() && BtnBuys[index] ? BtnBuys[index]->GetComponent<UIShopItem>() : nullptr;
}

void UIShop::SetUpUIPack() {
  const DataManager* manager = data();
  const GameCatalogue* catalogue = manager ? manager->catalogue.get() : nullptr;
  // If the manager, catalogue or shop list is missing, entries is null and the loop hides each
  // row.
  const std::vector<ShopProduct>* entries = catalogue && catalogue->shop ? &catalogue->shop->listItems : nullptr;
  for (size_t i = 0; i < BtnBuys.size(); ++i) {
    UIShopItem* row = Row(i);
    if (!row) continue;
    const bool listed = entries && i < entries->size();
    // The row component lives on the button's own object, so this shows or hides the buy button
    // too.
    row->gameObject()->SetActive(listed);
    if (listed) row->SetUI((*entries)[i]);
  }
}

void UIShop::OnSelectPage(int id) {
  curShopStateId = id;
  ChangeUIBtnAndPage();
}

void UIShop::ChangeUIBtnAndPage() {
  for (size_t i = 0; i < BtnShop.size(); ++i) {
    const bool current = static_cast<int>(i) == curShopStateId;
    if (BtnShop[i] && BtnShop[i]->gameObject()->childCount() > 0) {
      BtnShop[i]->gameObject()->GetChild(0)->SetActive(current);
    }
    if (i < partPages.size()) EarlierUi::SetActive(partPages[i].Get(), current);
  }
}

void UIShop::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  for (auto& tab : BtnShop) visit(tab);
  for (auto& button : BtnBuys) visit(button);
  for (auto& page : partPages) visit(page);
  visit(shopLogic);
}

}  // namespace Orvane
