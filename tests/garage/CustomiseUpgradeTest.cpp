/*
 * Drives the garage's glove, paint and upgrade screens over the real main scene and checks what
 * they do to the saved models. Tests open a screen from the main menu, run frames until its
 * transition is over, then call the handlers a tap would reach. They compare three things that
 * must agree: the player's money, the bike or glove model, and what the screen or the stand bike
 * shows. Rotation's isBlockDrag is followed along the way, since these screens hold the camera
 * still and must free it on the way back.
 */
#include "GarageFixture.h"
#include "core/data/BikeModel.h"
#include "core/data/CustomModel.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/HtmlColor.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "ride/progression/GarageManager.h"
#include "screens/ColorPicker.h"
#include "screens/CustomItem.h"
#include "screens/GarageUI.h"
#include "screens/ItemButtonUpgrade.h"
#include "screens/ItemUpgrade.h"
#include "screens/MenuMainUI.h"
#include "screens/ReceiveUI.h"
#include "screens/Rotation.h"
#include "screens/UITop.h"
#include "screens/UpgradeUI.h"

using namespace Orvane;

namespace {

class CustomiseUpgradeTest : public GarageFixture {
 protected:
  // The tab flag is set after the menu's handler but before any frame runs, so the screen comes up
  // on the wanted tab: paint for true, gloves for false. The 0.8 s let it finish opening.
  GarageUI& OpenCustomise(bool paint) {
    Screen<MenuMainUI>()->OnCustomize();
    Screen<GarageUI>()->isColorTap = paint;
    Run(0.8f);
    return *Screen<GarageUI>();
  }
  UpgradeUI& OpenUpgrade() {
    Screen<MenuMainUI>()->OnUpgrade();
    Run(0.8f);
    return *Screen<UpgradeUI>();
  }
  // The colour of the stand bike's paint.
  engine::Color StandPaint() {
    // Reads the first material of the bike now on the stand, which is what the player sees and can
    // differ from the colour saved in the model.
    auto* body = GarageManager::Instance()->bikeOnStand->FindChild("Body");
    return body->GetComponent<engine::MeshRenderer>()->materials.front().color;
  }
  // Looks at the button's own active flag and not at its parents, unlike Showing. A missing button
  // counts as not shown.
  bool Shown(const engine::Ref<engine::Button>& button) { return button && button->gameObject()->activeSelf(); }
  // Gives the stored model itself, so a test can change it and later see what a purchase wrote to
  // it.
  CustomModel& glove(int id) { return *data->GetGlove(id); }
};

TEST_F(CustomiseUpgradeTest, GlovesAreWornWhenOwnedAndBoughtWithTheirOwnCurrency) {
  GarageUI& garage = OpenCustomise(false);
  EXPECT_TRUE(Showing<GarageUI>());
  EXPECT_TRUE(Rotation::Instance()->isBlockDrag);
  EXPECT_EQ(garage.currentState, STATE_CUSTOMIZE::GLOVE);
  // The cases below pick list entries by glove id, so a wrong count must end the test here.
  ASSERT_EQ(garage.ItemHolder->childCount(), data->GetGloveList()->size());
  // The list is made once: a second opening only refreshes it.
  garage.OnPaintTab();
  garage.OnGloveTab();
  Run(0.1f);
  EXPECT_EQ(garage.ItemHolder->childCount(), data->GetGloveList()->size());

  struct Case {
    const char* what;
    int id;
    CURRENCY_TYPE type;
    int cash, gold;
    bool worn;
    int cashAfter, goldAfter;
  } cases[] = {
      {"free glove", 1, CURRENCY_TYPE::FREE, 0, 0, true, 0, 0},
      {"coins short", 2, CURRENCY_TYPE::CASH, 1499, 99, false, 1499, 99},
      {"coins exact", 2, CURRENCY_TYPE::CASH, 1500, 99, true, 0, 99},
      {"gems short", 6, CURRENCY_TYPE::GOLD, 999, 19, false, 999, 19},
      {"gems exact", 6, CURRENCY_TYPE::GOLD, 999, 20, true, 999, 0},
      {"ads glove", 7, CURRENCY_TYPE::ADS, 9999, 9999, false, 9999, 9999},
  };
  // The order matters: a glove stays unlocked once bought, so the case that is short of money has
  // to come before the exact one for the same id.
  for (const Case& c : cases) {
    // Sets the currency outright, so the case does not lean on how the glove is set up in the
    // data.
    glove(c.id).UnlockType = c.type;
    // Back to the first glove, so that a purchase in one case is not taken for one in the next.
    player().currentGlove = 1;
    player().currentCash = c.cash;
    player().currentGold = c.gold;
    // Ids start at 1 and children at 0, so glove 6 is child 5.
    auto* entry = garage.ItemHolder->GetChild(static_cast<size_t>(c.id - 1))->GetComponent<CustomItem>();
    entry->OnSelected();  // a locked glove shows its price and keeps the worn one
    EXPECT_EQ(garage.m_currentGlove, c.id);
    if (c.type == CURRENCY_TYPE::FREE) {
      EXPECT_EQ(player().currentGlove, c.id);
      EXPECT_FALSE(Shown(garage.btnBuy));
      // A free glove is worn by selecting it, so there is nothing to buy.
      continue;
    }
    EXPECT_EQ(player().currentGlove, 1) << c.what;
    EXPECT_TRUE(Shown(garage.btnBuy)) << c.what;
    // For the ads glove this neither unlocks nor charges, however much cash and gold there is.
    garage.OnBuyItem();
    EXPECT_EQ(player().currentGlove == c.id, c.worn) << c.what;
    EXPECT_EQ(glove(c.id).Unlock, c.worn) << c.what;
    // Both purses are compared, so paying from the wrong one fails: the exact gem case takes 20
    // gold and leaves 999 cash.
    EXPECT_EQ(player().currentCash, c.cashAfter) << c.what;
    EXPECT_EQ(player().currentGold, c.goldAfter) << c.what;
    // The race button shows only for a glove that is now owned.
    EXPECT_EQ(Shown(garage.btnRace), c.worn) << c.what;
  }
}

TEST_F(CustomiseUpgradeTest, PaintIsAPreviewUntilBoughtAndBadSavedColoursChangeNothing) {
  BikeModel& scout = bike(1);
  scout.CurrentColorHex = "#112233";
  // Puts the bike on the stand again so that it carries the colour just written to its model.
  Screen<MenuMainUI>()->InitBike(1);
  const engine::Color saved = StandPaint();
  GarageUI& garage = OpenCustomise(true);
  ColorPicker& picker = *garage.colorPicker;
  engine::RectTransform& wheel = *picker.rawImage->rectTransform();

  // A press on the wheel's right edge picks red and paints the stand bike at once.
  engine::PointerEventData press;
  // Half the width would be the edge itself; 0.49 stays just inside it.
  engine::Vec2 right = wheel.worldCenter() + engine::Vec2{wheel.size().x * 0.49f, 0};
  press.position = right;
  picker.OnPointerDown(press);
  const std::string red = picker.currentHexColor;
  // Only the red channel is fixed here, as a pixel near the rim may hold a little green or blue.
  EXPECT_EQ(red.substr(0, 3), "#FF");
  const engine::Color paint = *engine::HtmlColor::Parse(red);
  EXPECT_EQ(StandPaint(), paint);
  EXPECT_TRUE(Shown(garage.btnBuy));
  EXPECT_EQ(garage.txtPrice->text, std::to_string(scout.PriceColorBase));

  // A drag far off the wheel keeps the marker on its edge.
  press.position = right + engine::Vec2{600, 0};
  picker.OnDrag(press);
  // The pointer is 600 units further right, yet the marker stops at the right end of the wheel's
  // rectangle.
  EXPECT_NEAR(picker.iconPicker->anchoredPosition().x, wheel.rect().x + wheel.rect().width, 0.01f);
  EXPECT_EQ(picker.currentHexColor.substr(0, 3), "#FF");

  // Leaving unpaid drops the preview.
  garage.OnBack();
  Run(0.8f);
  EXPECT_EQ(StandPaint(), saved);
  EXPECT_EQ(scout.CurrentColorHex, "#112233");
  EXPECT_FALSE(Rotation::Instance()->isBlockDrag);

  // Short of cash nothing changes; with the exact price the paint is the bike's.
  GarageUI& again = OpenCustomise(true);
  press.position = right;
  again.colorPicker->OnPointerDown(press);
  // One coin short, the handler leaves the saved colour alone, although the preview is already on
  // the stand.
  player().currentCash = scout.PriceColorBase - 1;
  again.OnBuyItem();
  EXPECT_EQ(scout.CurrentColorHex, "#112233");
  player().currentCash = scout.PriceColorBase;
  again.OnBuyItem();
  // The same point was pressed as in the first visit, so the bought colour equals the one picked
  // then.
  EXPECT_EQ(scout.CurrentColorHex, red);
  EXPECT_EQ(player().currentCash, 0);
  // The top bar follows the purchase at once, with no frame run in between.
  EXPECT_EQ(Screen<UITop>()->txtCash->text, "0");

  // A saved colour that is no colour moves no marker and paints nothing.
  const engine::Vec2 marker = again.colorPicker->iconPicker->anchoredPosition();
  again.colorPicker->SetIconPicker("not a colour");
  EXPECT_EQ(again.colorPicker->iconPicker->anchoredPosition(), marker);
  // Five digits form no colour, so the stand keeps the paint bought above.
  GarageManager::Instance()->ChangeColor("#12345");
  EXPECT_EQ(StandPaint(), paint);
}

TEST_F(CustomiseUpgradeTest, OneClickBuysOneStepAtTheFlatPriceUpToTheLast) {
  BikeModel& scout = bike(1);
  UpgradeUI& upgrade = OpenUpgrade();
  EXPECT_TRUE(Rotation::Instance()->isBlockDrag);
  ItemButtonUpgrade& powerButton = *upgrade.listButtonUpgrades[0];
  ItemUpgrade& powerBar = *upgrade.listUpgrades[0];
  ASSERT_EQ(powerButton.type, UPGRADE_TYPE::Power);
  const int price = scout.PriceUpBase;
  // Enough for two steps with one coin left over, which the third click then fails to spend.
  player().currentCash = 2 * price + 1;
  // Speed grows with the power level, so one step must raise it by PowerUpPerLv.
  const int speed = scout.SpeedBase + scout.CurLvPower * scout.PowerUpPerLv;

  powerButton.btnBuy->onClick.Raise();
  EXPECT_EQ(scout.CurLvPower, 1);
  EXPECT_EQ(player().currentCash, price + 1);
  EXPECT_EQ(upgrade.speedBike->text, std::to_string(speed + scout.PowerUpPerLv));
  // The text pairs the value now with the value at the last level, both counted from PowerBase.
  EXPECT_EQ(powerBar.txtValue->text, std::to_string(scout.PowerBase + scout.PowerUpPerLv) + " / " +
                                         std::to_string(scout.PowerBase + scout.MaxLvUpgrade * scout.PowerUpPerLv));
  // The bar is measured against maxPower, shared by all bikes, and not against this bike's own
  // last level. The cast keeps the fraction in the division.
  EXPECT_FLOAT_EQ(powerBar.barFillCurrent->fillAmount(),
                  static_cast<float>(scout.PowerBase + scout.PowerUpPerLv) / ItemUpgrade::maxPower);
  EXPECT_EQ(Screen<UITop>()->txtCash->text, std::to_string(price + 1));

  powerButton.btnBuy->onClick.Raise();  // the exact price (plus one) is enough
  EXPECT_EQ(scout.CurLvPower, 2);
  powerButton.btnBuy->onClick.Raise();  // one coin is not
  EXPECT_EQ(scout.CurLvPower, 2);
  EXPECT_EQ(player().currentCash, 1);

  // The loop below ends only when the level reaches its maximum, so the money must last for each
  // remaining step.
  player().currentCash = 100 * price;
  while (scout.CurLvPower < scout.MaxLvUpgrade) powerButton.btnBuy->onClick.Raise();
  EXPECT_FALSE(powerButton.btnBuy->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(powerButton.barFillCurrent->fillAmount(), 1);
  const int cash = player().currentCash;
  // Called directly because the buy button is hidden by now.
  powerButton.Upgrade();  // at the last step nothing is charged
  EXPECT_EQ(player().currentCash, cash);
  EXPECT_EQ(scout.CurLvPower, scout.MaxLvUpgrade);

  upgrade.OnBack();
  Run(1.5f);
  EXPECT_TRUE(Showing<MenuMainUI>());
  EXPECT_FALSE(Rotation::Instance()->isBlockDrag);
}

// Closing the receive screen of a won glove opens the glove tab in place of the other screens, with
// the camera still, and points at the glove once the tab has faded in; other rewards only close.
TEST_F(CustomiseUpgradeTest, ClosingAWonGloveOpensTheGloveTabWithItsHint) {
  ReceiveUI& receive = *Screen<ReceiveUI>();
  GarageUI& garage = *Screen<GarageUI>();
  // A reward that is no glove goes first, to show that closing it leads back to the main menu.
  RewardModel cash{.Type = REWARD_TYPE::CASH, .Value = 100};
  ui->ShowReward(cash);
  Run(0.5f);
  receive.OnClose();
  Run(1.0f);
  EXPECT_FALSE(Showing<ReceiveUI>());
  EXPECT_FALSE(Showing<GarageUI>());
  EXPECT_TRUE(Showing<MenuMainUI>());

  RewardModel won{.TargetID = 4, .Type = REWARD_TYPE::GLOVE, .Value = 1};
  ui->ShowReward(won);
  Run(0.5f);
  receive.OnClose();
  EXPECT_FALSE(garage.isColorTap);
  // The camera is held as soon as the receive screen closes, before the glove tab has come up.
  EXPECT_TRUE(Rotation::Instance()->isBlockDrag);
  // Stops at the frame in which the tab counts as shown. A fixed run could pass the end of the
  // fade, and the hint could no longer be seen waiting.
  ASSERT_TRUE(eng.RunUntil([&] { return garage.isShow; }, 1.0f));
  EXPECT_EQ(garage.currentState, STATE_CUSTOMIZE::GLOVE);
  EXPECT_FALSE(garage.tutGlove->activeSelf());  // the hint waits for the fade
  Run(1.0f);
  EXPECT_FLOAT_EQ(garage.GetComponent<engine::CanvasGroup>()->alpha, 1);
  EXPECT_TRUE(garage.tutGlove->activeSelf());
  EXPECT_FALSE(Showing<ReceiveUI>());
  EXPECT_FALSE(Showing<MenuMainUI>());
  EXPECT_TRUE(Rotation::Instance()->isBlockDrag);

  garage.OnBack();  // the way back frees the camera
  Run(1.0f);
  EXPECT_TRUE(Showing<MenuMainUI>());
  EXPECT_FALSE(Rotation::Instance()->isBlockDrag);
}

}  // namespace
