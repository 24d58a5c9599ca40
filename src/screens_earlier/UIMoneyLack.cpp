/*
 * Tells the player that money is short for a purchase, leading to the shop on yes and just closing
 * on no. ShowFor is the way in: it opens the popup through UIManager and sets the title in the
 * callback, which receives the popup.
 */
#include "screens_earlier/UIMoneyLack.h"

#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "screens_earlier/EarlierUi.h"

namespace Orvane {

void UIMoneyLack::BindParts(const ScreenParts& parts) {
  btnYes = parts.Get<engine::Button>("Panel/BtnYes");
  btnNo = parts.Get<engine::Button>("Panel/BtnNo");
  txtTitle = parts.Get<engine::Text>("Panel/TxtTitle");
}

void UIMoneyLack::Refs(engine::RefVisitor& visit) {
  PopupBase::Refs(visit);
  visit(btnYes);
  visit(btnNo);
  visit(txtTitle);
}

void UIMoneyLack::SetupButtons() {
  PopupBase::SetupButtons();
  EarlierUi::OnClick(btnYes.Get(), this, [this] { OnYes(); });
  EarlierUi::OnClick(btnNo.Get(), this, [this] { OnNo(); });
}

// Inserts the name as given: "bike" makes the second line read "to buy the bike".
std::string UIMoneyLack::TitleFor(const std::string& name) {
  return "the current amount is not enough \n to buy the " + name + ", \n do you want to receive more money ?";
}

void UIMoneyLack::SetText(const std::string& name) { EarlierUi::SetText(txtTitle.Get(), TitleFor(name)); }

void UIMoneyLack::ShowFor(const std::string& name) {
  UIManager* ui = UIManager::Required("showing the not-enough-money popup");
  if (!ui) return;
  // The name is captured by value, so the callback has its own copy whenever it runs.
  ui->ShowPopup<UIMoneyLack>([name](UIMoneyLack* popup) { popup->SetText(name); }, false);
}

void UIMoneyLack::OnYes() {
  Hide();
  if (UIManager* ui = UIManager::Instance()) ui->ShowShop();
}

void UIMoneyLack::OnNo() { Hide(); }

}  // namespace Orvane
