/*
 * Runs the garage's two tabs, paint and gloves, and charges the player for what is previewed
 * there. The current state decides which item the buy button pays for, so a tab handler sets it
 * before it refreshes anything. A glove travels through InitGlove, which fills the list and passes
 * its ownership to SetActiveButton, and that shows either the buy or the race button. Both
 * purchases change the player's data first and then go through BoughtSuccess, which saves it and
 * refreshes the buttons and the currency display.
 */
#include "screens/GarageUI.h"

#include "core/data/BikeModel.h"
#include "core/data/CustomModel.h"
#include "core/data/DataManager.h"
#include "core/ui/Helpers.h"
#include "core/ui/NumberHelper.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/GarageManager.h"
#include "screens/ColorPicker.h"
#include "screens/CustomItem.h"
#include "screens/GarageScreens.h"
#include "screens/Rotation.h"
#include "screens/ScreenActions.h"
#include "screens/ScreenButtons.h"
#include "screens/SelectModeUI.h"

namespace Orvane {

namespace {

void Tint(const engine::Ref<engine::Image>& image, const engine::Color& color) {
  if (image) image->color = color;
}

// The current bike's paint back on the stand bike: an unpaid preview is dropped.
void RepaintStandBike() {
  DataManager* manager = DataManager::Instance();
  const BikeModel* bike = manager ? manager->CurrentBike() : nullptr;
  GarageManager* garage = GarageManager::Instance();
  if (bike && garage) garage->ChangeColor(bike->CurrentColorHex);
}

}  // namespace

bool GarageUI::Owned(const CustomModel& glove) { return glove.UnlockType == CURRENCY_TYPE::FREE || glove.Unlock; }

void GarageUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnPaintTab.Get(), this, &GarageUI::OnPaintTab);
  ScreenButtons::OnClick(btnGloveTab.Get(), this, &GarageUI::OnGloveTab);
  ScreenButtons::OnClick(btnBuy.Get(), this, &GarageUI::OnBuyItem);
  ScreenButtons::OnClick(btnBack.Get(), this, &GarageUI::OnBack);
  ScreenButtons::OnClick(btnRace.Get(), this, &GarageUI::OnRace);
}

void GarageUI::OnEnable() {
  PopupBase::OnEnable();
  // The screen starts fully transparent, and FadeIn is what brings it up to 1.
  if (auto* group = GetComponent<engine::CanvasGroup>()) group->alpha = 0;
  Helpers::SetActive(btnBuy, false);
  Helpers::SetActive(btnRace, true);
}

void GarageUI::FadeIn(std::function<void()> onFaded) {
  auto* group = GetComponent<engine::CanvasGroup>();
  if (!group) return;
  // The tween can outlive the group, so its lambdas hold a Ref and test it on each call. Once the
  // group is gone the getter reports 1, the value the tween is heading for, and the setter does
  // nothing.
  engine::Ref<engine::CanvasGroup> fading(group);
  engine::Engine::Current()
      .Get<engine::TweenManager>()
      .TweenFloat([fading] { return fading ? fading->alpha : 1.0f; }, 1, kFadeSeconds,
                  [fading](float alpha) {
                    if (fading) fading->alpha = alpha;
                  })
      .SetUpdate(true)
      .SetTarget(group)
      .OnComplete([onFaded = std::move(onFaded)] {
        // The default argument is an empty function, and calling an empty std::function throws.
        if (onFaded) onFaded();
      });
}

void GarageUI::ShowStart() {
  PopupBase::ShowStart();
  // A tab handler returns early when its state is already set. Without this reset, reopening the
  // screen on the tab it was closed on would keep the old buttons, picker position and glove.
  currentState = STATE_CUSTOMIZE::NONE;
  if (isColorTap) {
    OnPaintTab();
  } else {
    OnGloveTab();
  }
}

void GarageUI::TintTabs(bool paint) {
  // Each tab's icon takes the opposite shade to its background so that it stays readable. With
  // paint open, the paint tab is light (149) with a dark icon (29), and the glove tab is dark with
  // a light icon.
  Tint(bgColor, paint ? selected : normal);
  Tint(icGlove, paint ? selected : normal);
  Tint(icColor, paint ? normal : selected);
  Tint(bgGlove, paint ? normal : selected);
  Helpers::SetActive(paintTab, paint);
  Helpers::SetActive(gloveTab, !paint);
}

void GarageUI::OnPaintTab() {
  HideTutGlove();
  if (currentState == STATE_CUSTOMIZE::COLOR) return;
  currentState = STATE_CUSTOMIZE::COLOR;
  DataManager* manager = data();
  const BikeModel* bike = manager ? manager->CurrentBike() : nullptr;
  // The wheel's marker starts from the paint the bike already has, not from a colour tried earlier
  // and left unpaid.
  if (colorPicker && bike) colorPicker->SetIconPicker(bike->CurrentColorHex);
  TintTabs(true);
  Helpers::SetActive(btnBuy, false);
  Helpers::SetActive(btnRace, true);
}

void GarageUI::OnGloveTab() {
  HideTutGlove();
  if (currentState == STATE_CUSTOMIZE::GLOVE) return;
  currentState = STATE_CUSTOMIZE::GLOVE;
  DataManager* manager = data();
  // Starts from the glove the player wears, so a glove that was looked at but not bought is
  // forgotten when the tab opens again.
  if (manager) m_currentGlove = manager->playerModel().currentGlove;
  RepaintStandBike();
  TintTabs(false);
  // This must follow the change of state: InitGlove ends in SetActiveButton, which does nothing
  // while the state is NONE.
  InitGlove(m_currentGlove);
}

void GarageUI::InitGlove(int glove) {
  m_currentGlove = glove;
  DataManager* manager = data();
  std::vector<CustomModel>* gloves = manager ? manager->GetGloveList() : nullptr;
  if (!gloves || !ItemHolder) return;
  if (ItemHolder->childCount() > 0) {
    // Cards made by an earlier call are reused and only given new data. The loop stops at the
    // shorter of the two counts, so with 6 cards and 5 gloves the sixth card is left as it was.
    for (size_t i = 0; i < ItemHolder->childCount() && i < gloves->size(); ++i) {
      if (auto* item = ItemHolder->GetChild(i)->GetComponent<CustomItem>()) item->SetData((*gloves)[i], glove);
    }
  } else if (ItemPrefab) {
    for (const CustomModel& each : *gloves) {
      engine::GameObject* copy = engine::GameObject::Instantiate(*ItemPrefab, ItemHolder.Get());
      copy->SetActive(true);
      auto* item = copy->AddComponent<CustomItem>();
      // The component has just been added to the copy, so its parts are bound before SetData fills
      // them.
      item->BindParts();
      item->SetData(each, glove);
    }
  }
  const CustomModel* shown = manager->GetGlove(glove);
  if (!shown) return;
  // A free glove has no price to show, so the icon keeps its last sprite behind the hidden buy
  // button.
  if (shown->UnlockType != CURRENCY_TYPE::FREE && iconPrice) {
    iconPrice->sprite = shown->UnlockType == CURRENCY_TYPE::CASH ? spriteGold : spriteGem;
  }
  SetActiveButton(Owned(*shown));
}

void GarageUI::SetActiveButton(bool owned) {
  // Before a tab is chosen there is no item to price, so both buttons stay as they are.
  if (currentState == STATE_CUSTOMIZE::NONE) return;
  Helpers::SetActive(btnBuy, !owned);
  Helpers::SetActive(btnRace, owned);
  if (!owned) {
    DataManager* manager = data();
    if (currentState == STATE_CUSTOMIZE::COLOR) {
      const BikeModel* bike = manager ? manager->CurrentBike() : nullptr;
      if (txtPrice && bike) txtPrice->text = NumberHelper::ConvertToString(bike->PriceColorBase);
      // A gem glove may have left its own sprite here, so paint sets the coin again. The glove
      // branch sets no icon because InitGlove has done so before calling.
      if (iconPrice) iconPrice->sprite = spriteGold;
    } else {
      const CustomModel* glove = manager ? manager->GetGlove(m_currentGlove) : nullptr;
      if (txtPrice && glove) txtPrice->text = NumberHelper::ConvertToString(glove->Price);
    }
  }
  // The hint belongs to glove 3: with glove 2 chosen it is hidden, with glove 3 it may stay.
  if (m_currentGlove != kHintGlove) HideTutGlove();
}

void GarageUI::OnBuyItem() {
  if (currentState == STATE_CUSTOMIZE::GLOVE) {
    BuyGlove();
  } else if (currentState == STATE_CUSTOMIZE::COLOR) {
    BuyPaint();
  }
}

void GarageUI::BuyGlove() {
  DataManager* manager = data();
  const CustomModel* glove = manager ? manager->GetGlove(m_currentGlove) : nullptr;
  if (!glove) return;
  const CURRENCY_TYPE currency = glove->UnlockType;
  if (currency != CURRENCY_TYPE::CASH && currency != CURRENCY_TYPE::GOLD) return;  // not for sale here
  PlayerModel& player = manager->playerModel();
  // The check above lets only CASH and GOLD through, so the second arm can only mean GOLD. Being a
  // reference, it makes the subtraction below change the player's own balance and not a copy.
  int32_t& balance = currency == CURRENCY_TYPE::CASH ? player.currentCash : player.currentGold;
  // A balance equal to the price is enough: 300 against a price of 300 buys the glove and leaves
  // 0.
  if (balance < glove->Price) {
    ScreenActions::Notify("NOT ENOUGH CASH TO BUY THE GLOVE");
    return;
  }
  balance -= glove->Price;
  manager->UnlockGlove(m_currentGlove);
  player.currentGlove = m_currentGlove;
  if (GarageManager* garage = GarageManager::Instance()) garage->ChangeGlove(m_currentGlove);
  BoughtSuccess();
  ScreenActions::Play(Sound::Buy_Success);
  // Runs after the unlock so that the cards and the button are drawn from the glove's new state.
  InitGlove(m_currentGlove);
}

void GarageUI::BuyPaint() {
  DataManager* manager = data();
  BikeModel* bike = manager ? manager->CurrentBike() : nullptr;
  // An empty colour means there is nothing to apply, so it is turned away before any cash is
  // taken.
  if (!bike || !colorPicker || colorPicker->currentHexColor.empty()) return;
  PlayerModel& player = manager->playerModel();
  if (player.currentCash < bike->PriceColorBase) {
    ScreenActions::Notify("NOT ENOUGH CASH TO PAINT THE BIKE");
    return;
  }
  player.currentCash -= bike->PriceColorBase;
  // From here on the repaints on leaving the tab or the screen use the new colour, since they read
  // this field.
  bike->CurrentColorHex = colorPicker->currentHexColor;
  BoughtSuccess();
  ScreenActions::Play(Sound::Buy_Success);
}

void GarageUI::BoughtSuccess() {
  // Callers must have finished their changes by now, so that the payment and the item are saved
  // together.
  if (DataManager* manager = data()) manager->Save();
  Helpers::SetActive(btnBuy, false);
  Helpers::SetActive(btnRace, true);
  // The balance was already lowered by the caller, so the amount passed is 0.
  if (CurrencyManager* currencies = CurrencyManager::Instance()) currencies->ChangeCur(CURRENCY_TYPE::CASH, 0, false);
}

void GarageUI::OnBack() {
  HideTutGlove();
  Hide([] {
    GarageScreens::BackToMenu();
    Rotation::BlockDrag(false);
  });
}

void GarageUI::OnRace() {
  // The callback may run after this screen is gone, so it holds a Ref and tests it before touching
  // the hint.
  engine::Ref<GarageUI> self(this);
  ScreenActions::Gate("Play_Garage", [self] {
    if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<SelectModeUI>();
    if (self) self->HideTutGlove();
  });
}

void GarageUI::showTutGlove() { Helpers::SetActive(tutGlove, true); }

void GarageUI::tutGloveClick() {
  // Works only while the first hint is visible, so a click at another time can't bring up the race
  // hint.
  if (!tutGlove || !tutGlove->activeInHierarchy()) return;
  Helpers::SetActive(tutRaceGlove, true);
  Helpers::SetActive(tutGlove, false);
}

void GarageUI::HideTutGlove(bool) {
  Helpers::SetActive(tutGlove, false);
  Helpers::SetActive(tutRaceGlove, false);
}

void GarageUI::BindParts(const ScreenParts& parts) {
  btnPaintTab = parts.Get<engine::Button>("Tabs/bgColor");
  btnGloveTab = parts.Get<engine::Button>("Tabs/bgGlove");
  bgColor = parts.Get<engine::Image>("Tabs/bgColor");
  icColor = parts.Get<engine::Image>("Tabs/bgColor/icColor");
  bgGlove = parts.Get<engine::Image>("Tabs/bgGlove");
  icGlove = parts.Get<engine::Image>("Tabs/bgGlove/icGlove");
  btnRace = parts.Get<engine::Button>("btnRace");
  btnBuy = parts.Get<engine::Button>("btnBuy");
  btnBack = parts.Get<engine::Button>("btnBack");
  txtPrice = parts.Get<engine::Text>("btnBuy/txtPrice");
  iconPrice = parts.Get<engine::Image>("btnBuy/iconPrice");
  paintTab = parts.Object("paintTab");
  if (engine::GameObject* wheel = parts.Object("paintTab/Wheel")) {
    auto* picker = wheel->AddComponent<ColorPicker>();
    picker->rawImage = wheel->GetComponent<engine::Image>();
    if (auto* marker = parts.Object("paintTab/Wheel/iconPicker")) {
      picker->iconPicker = marker->GetComponent<engine::RectTransform>();
    }
    picker->previewColor = parts.Get<engine::Image>("paintTab/previewColor");
    // Stays null when the layout has no wheel, which is why the paint code tests the picker before
    // using it.
    colorPicker = picker;
  }
  gloveTab = parts.Object("gloveTab");
  ItemHolder = parts.Object("gloveTab/List/Viewport/Content");
  ItemPrefab = parts.Object("ItemPrefab");
  tutGlove = parts.Object("tutGlove");
  tutRaceGlove = parts.Object("tutRaceGlove");
}

}  // namespace Orvane
