/*
 * Plays through the menu screens that lead to a ride: a test edits catalogue and player records,
 * opens a screen, clicks its buttons and lets time run, then reads back what is shown. Results
 * come from several places: popup visibility, the game state, the player's cash, and the
 * navigation object, which records the ride that was started. The records have to be set before
 * the screen opens, as the screen is drawn from them. Steps that open or close a popup are
 * followed by Run(0.5f) before visibility is read.
 */
#include <gtest/gtest.h>

#include <functional>

#include "EarlierScreensWorld.h"
#include "screens/UITop.h"
#include "screens_earlier/UIConfirmBuyTheme.h"
#include "screens_earlier/UIGarage.h"
#include "screens_earlier/UIItemMap.h"
#include "screens_earlier/UILvCareerItem.h"
#include "screens_earlier/UIMoneyLack.h"
#include "screens_earlier/UISelectCareer.h"
#include "screens_earlier/UISelectEndless.h"
#include "screens_earlier/UISelectMode.h"
#include "screens_earlier/UIShop.h"

using Orvane::GAME_STATE;

namespace {

// Holds the selection screens together with the popups they lead to: the purchase confirmation,
// the money popup, the shop, the garage and the top bar. The accessors look a screen up at each
// call, so the tests need no pointers set in SetUp. Modes are left as the catalogue has them; a
// test that rides one unlocks it itself.
class EarlierSelectionTest : public EarlierScreensWorld {
 protected:
  void SetUp() override {
    Add<Orvane::UISelectMode>();
    Add<Orvane::UISelectCareer>();
    Add<Orvane::UISelectEndless>();
    Add<Orvane::UIConfirmBuyTheme>();
    Add<Orvane::UIMoneyLack>();
    Add<Orvane::UIShop>();
    Add<Orvane::UIGarage>();
    Add<Orvane::UITop>();
    Build();
    // With map 1 open, a locked map is not what hides the race button, so a test can look at the
    // mode, time or road alone.
    data->GetMap(1)->Unlock = true;
  }
  Orvane::ModeModel& Mode(MODE_TYPE type) { return *data->GetMode(type); }
  Orvane::UISelectEndless* FreePlay() { return ui->GetUI<Orvane::UISelectEndless>(); }
  Orvane::UISelectCareer* Career() { return ui->GetUI<Orvane::UISelectCareer>(); }
  Orvane::UIMoneyLack* MoneyLack() { return ui->GetUI<Orvane::UIMoneyLack>(); }
  Orvane::UITop* Top() { return ui->GetUI<Orvane::UITop>(); }
  Orvane::GameStateManager& States() { return *Orvane::GameStateManager::Instance(); }
  // Reads the button's own flag, which says nothing about its parents. Check that the free-play
  // screen is shown before relying on it.
  bool RaceShown() { return FreePlay()->btnRace->gameObject()->activeSelf(); }
  // Unlike RaceShown, this looks at the whole parent chain, so a hidden top bar also counts as
  // having no back button.
  bool BackShown() { return Top()->btnBack->gameObject()->activeInHierarchy(); }
  // Opens the confirmation from the row's buy button and says yes.
  void BuyAndConfirm(Orvane::UIItemMap* row) {
    Click(row->ButtonBuy.Get());
    Run(0.5f);
    auto* confirm = ui->GetUI<Orvane::UIConfirmBuyTheme>();
    // A fatal assertion in a helper leaves only the helper. The calling test goes on, so it has to
    // check the outcome itself.
    ASSERT_TRUE(Shown(confirm));
    Click(confirm->btnYes.Get());
    Run(0.5f);
    EXPECT_FALSE(Shown(confirm));
  }
};

// The mode screen's buttons carry the catalogue's mode IDs; a free-play ride rides the mode chosen.
TEST_F(EarlierSelectionTest, ModesLeadToTheirScreensAndTheRideTakesTheChosenMode) {
  // One press on the mode screen and what should follow. The ridden field is separate from the
  // screen because a mode can open free play and still have nothing to ride.
  struct Case {
    const char* name;
    MODE_TYPE type;
    bool unlocked;
    const char* screen;  // "career", "free", or ""
    const char* toast;
    MODE_TYPE ridden;  // NONE: the race button stays hidden
  };
  // The time trial row is the odd one: the mode is unlocked and its screen opens, yet the race
  // button must stay hidden. The last row locks endless again after an earlier row opened it, so
  // each row has to set the flag both ways.
  const Case cases[] = {
      {"career", MODE_TYPE::CAREER, true, "career", "", MODE_TYPE::NONE},
      {"endless", MODE_TYPE::ENDLESS, true, "free", "", MODE_TYPE::ENDLESS},
      {"relax", MODE_TYPE::RELAX, true, "free", "", MODE_TYPE::RELAX},
      {"free ride", MODE_TYPE::FREE_RIDE, true, "free", "", MODE_TYPE::FREE_RIDE},
      {"time trial has no level of its own", MODE_TYPE::TIME_TRIAL, true, "free", "", MODE_TYPE::NONE},
      {"locked endless", MODE_TYPE::ENDLESS, false, "", "Reach user level 8 to unlock", MODE_TYPE::NONE},
  };
  auto* modes = Open<Orvane::UISelectMode>();
  for (const Case& c : cases) {
    // Without this the free-play screen left by one row would still be up in the next, and the
    // next row's check would pass without its own press having worked.
    ui->HideAllButTop();
    Run(0.5f);
    // Cleared for each row, or the ride started by the row before would look like a ride started
    // by this one.
    navigation.started = nullptr;
    Orvane::ModeModel& mode = Mode(c.type);
    mode.Unlock = c.unlocked;
    // The levels follow the mode's flag, since the ride that starts is a level and not the mode
    // itself. For a mode with an empty list the loop does nothing.
    for (auto& level : mode.levels) level.Unlock = c.unlocked;
    modes->OnSelectMode(mode.ID);
    Run(0.5f);
    // The string is wrapped in std::string because comparing two char pointers would compare
    // addresses, not text.
    EXPECT_EQ(Shown(Career()), std::string(c.screen) == "career") << c.name;
    EXPECT_EQ(Shown(FreePlay()), std::string(c.screen) == "free") << c.name;
    if (*c.toast) {
      EXPECT_TRUE(ride.Has(std::string("Toast ") + c.toast)) << c.name;
    }
    // The career row and the locked row end here, as the remaining checks concern free play only.
    if (!Shown(FreePlay())) continue;
    EXPECT_EQ(FreePlay()->modeId, mode.ID) << c.name;
    EXPECT_EQ(RaceShown(), c.ridden != MODE_TYPE::NONE) << c.name;
    // Clicked even when the button should be hidden, so that the time trial row also shows that no
    // ride begins.
    Click(FreePlay()->btnRace.Get());
    if (c.ridden == MODE_TYPE::NONE) {
      EXPECT_EQ(navigation.started, nullptr) << c.name;
    } else {
      ASSERT_NE(navigation.started, nullptr) << c.name;
      EXPECT_EQ(navigation.started->Mode, c.ridden) << c.name;
    }
  }
}

// The race button depends on three choices at once. The test breaks one at a time, starting from a
// state where all are open: first the road, by player level, then the time, by its lock.
TEST_F(EarlierSelectionTest, TheRaceButtonNeedsAnOpenMapTimeAndRoad) {
  Orvane::ModeModel& endless = Mode(MODE_TYPE::ENDLESS);
  endless.Unlock = true;
  ui->ShowSelectEndless(endless.ID);
  Run(0.5f);
  auto* screen = FreePlay();
  ASSERT_TRUE(Shown(screen));
  EXPECT_TRUE(RaceShown());
  Click(screen->btnTwoWay.Get());
  EXPECT_FALSE(RaceShown()) << "two way below the mode's level " << endless.TwoWayUnlockLv;
  // Child 1 of the road button is its lock mark, and the first child of that carries the level
  // text checked next.
  EXPECT_TRUE(screen->btnTwoWay->gameObject()->GetChild(1)->activeSelf());
  EXPECT_EQ(screen->btnTwoWay->gameObject()->GetChild(1)->GetChild(0)->GetComponent<engine::Text>()->text,
            "PLAYER LV." + std::to_string(endless.TwoWayUnlockLv));
  // Exactly the unlock level is enough. The record is changed directly, so road 2 is selected
  // again to have the button judged against the new level.
  player().playerExpLv = endless.TwoWayUnlockLv;
  screen->OnSelectRoad(2);
  EXPECT_TRUE(RaceShown());
  screen->OnSelectTime(2);
  EXPECT_FALSE(RaceShown()) << "evening is locked";
  // Back to the open time. The road chosen earlier must survive the two time changes, which the
  // final call shows by ending in "two".
  screen->OnSelectTime(1);
  Click(screen->btnRace.Get());
  EXPECT_EQ(navigation.calls.back(), "StartEndless:1:1:two");
}

// Takes one locked map through a failed purchase, a successful one and a try to buy it again, all
// on the same row.
TEST_F(EarlierSelectionTest, BuyingAMapForCashUnlocksItTakesThePriceAndRedrawsTheRace) {
  Orvane::ModeModel& endless = Mode(MODE_TYPE::ENDLESS);
  endless.Unlock = true;
  Orvane::MapModel& desert = *data->GetMap(2);
  desert.UnlockType = CURRENCY_TYPE::CASH;
  desert.Price = 500;
  // The map's first time is opened beforehand, so the map's own lock is all that keeps the race
  // button hidden. Otherwise the button would not appear after the purchase.
  desert.Times[0].Unlock = true;
  ui->ShowSelectEndless(endless.ID);
  Run(0.5f);
  auto* screen = FreePlay();
  screen->OnSelectMap(2);
  EXPECT_FALSE(RaceShown());
  // The rows count from 0 and the map IDs from 1, so index 1 is map 2.
  Orvane::UIItemMap* row = screen->tranMap[1].Get();
  EXPECT_TRUE(row->Lock->GetChild(1)->activeSelf());

  struct Case {
    int cash;
    bool unlocked;
    int cashAfter;
  };
  // The order matters: 499 is one short of the price of 500 and must leave the map locked, so that
  // the second pass can still buy it. That pass starts with 600 and ends with 600 - 500 = 100.
  for (const Case& c : {Case{499, false, 499}, Case{600, true, 100}}) {
    player().currentCash = c.cash;
    Click(row->ButtonBuy.Get());
    Run(0.5f);
    auto* confirm = ui->GetUI<Orvane::UIConfirmBuyTheme>();
    ASSERT_TRUE(Shown(confirm));
    EXPECT_EQ(confirm->txtUnlockName->text, "to unlock Desert");
    EXPECT_EQ(confirm->txtPrice->text, "500");
    Click(confirm->btnYes.Get());
    Run(0.5f);
    EXPECT_FALSE(Shown(confirm));
    EXPECT_EQ(desert.Unlock, c.unlocked);
    EXPECT_EQ(player().currentCash, c.cashAfter);
    EXPECT_EQ(RaceShown(), c.unlocked);
    EXPECT_EQ(Shown(MoneyLack()), !c.unlocked) << "the not-enough-money popup comes only without the cash";
    // The popup is closed here so that the second pass finds the row free and its own check for a
    // hidden popup means something.
    if (Shown(MoneyLack())) {
      EXPECT_EQ(MoneyLack()->txtTitle->text, Orvane::UIMoneyLack::TitleFor("map"));
      Click(MoneyLack()->btnNo.Get());
      Run(0.5f);
    }
  }
  // There is cash enough for a second sale, so only the map being open can keep the confirmation
  // away.
  player().currentCash = 1000;
  Click(row->ButtonBuy.Get());
  Run(0.5f);
  EXPECT_FALSE(Shown(ui->GetUI<Orvane::UIConfirmBuyTheme>())) << "an open map is not sold again";
  EXPECT_EQ(player().currentCash, 1000);
}

// Follows the whole detour: a refused purchase, the money popup, the shop, and back to the
// free-play screen with its state restored.
TEST_F(EarlierSelectionTest, ATimeTooDearForTheCashOffersTheShopAndTheTopBarComesBack) {
  Orvane::ModeModel& endless = Mode(MODE_TYPE::ENDLESS);
  endless.Unlock = true;
  Orvane::TimeMap& evening = data->GetMap(1)->Times[1];
  evening.UnlockType = CURRENCY_TYPE::CASH;
  evening.Price = 300;
  evening.Unlock = false;
  // One short of the price of 300, the closest amount that must still be refused.
  player().currentCash = 299;
  ui->ShowPopup<Orvane::UITop>(false);
  ui->ShowSelectEndless(endless.ID);
  Run(0.5f);
  BuyAndConfirm(FreePlay()->tranTime[1].Get());
  EXPECT_FALSE(evening.Unlock);
  EXPECT_EQ(player().currentCash, 299);
  // Stops the test here if the popup is missing, since the steps below press its buttons.
  ASSERT_TRUE(Shown(MoneyLack()));
  EXPECT_EQ(MoneyLack()->txtTitle->text, Orvane::UIMoneyLack::TitleFor("time"));
  EXPECT_TRUE(Shown(FreePlay())) << "the popup shows over the free-play screen";

  Click(MoneyLack()->btnYes.Get());
  Run(0.5f);
  auto* shop = ui->GetUI<Orvane::UIShop>();
  EXPECT_TRUE(Shown(shop));
  EXPECT_EQ(States().curState, GAME_STATE::Shop);
  // The shop was reached from free play, so going back must restore both the screen and the
  // SelectEndless state, not a fixed menu.
  Top()->OnBack();
  Run(0.5f);
  EXPECT_FALSE(Shown(shop));
  EXPECT_TRUE(Shown(FreePlay()));
  EXPECT_EQ(States().curState, GAME_STATE::SelectEndless);
}

// The top bar's back button leads from each earlier menu state to the screen before it.
TEST_F(EarlierSelectionTest, TheTopBarBackStepsBackByTheMenuState) {
  // A state to leave from, the selection screen that must appear and the state that must follow.
  struct Case {
    GAME_STATE state;
    const char* screen;  // "mode", "career", "free" or "" (none of them)
    GAME_STATE after;
  };
  // Two kinds of row expect none of the three screens: those that fall back to the garage state,
  // and Ingame, where the press must leave the state as it was.
  const Case cases[] = {
      {GAME_STATE::SelectCareer, "mode", GAME_STATE::SelectMode},
      {GAME_STATE::SelectEndless, "mode", GAME_STATE::SelectMode},
      {GAME_STATE::ChangeBikeCareer, "career", GAME_STATE::SelectCareer},
      {GAME_STATE::ChangeBikeEndless, "free", GAME_STATE::SelectEndless},
      {GAME_STATE::SelectMode, "", GAME_STATE::Garage},
      {GAME_STATE::Spin, "", GAME_STATE::Garage},
      {GAME_STATE::Ingame, "", GAME_STATE::Ingame},
  };
  const int relax = Mode(MODE_TYPE::RELAX).ID;
  Mode(MODE_TYPE::RELAX).Unlock = true;
  for (const Case& c : cases) {
    ui->HideAllButTop();
    Run(0.5f);
    // Set by hand to a mode that no row opens through the menu, so the return from
    // ChangeBikeEndless has to reopen free play with the mode it already had.
    FreePlay()->modeId = relax;
    // The state is forced while the screens are hidden, so the outcome rests on the state alone
    // and not on what was open.
    States().ChangeGameState(c.state);
    Top()->OnBack();
    Run(0.5f);
    const std::string screen = c.screen;
    const int state = static_cast<int>(c.state);
    EXPECT_EQ(Shown(ui->GetUI<Orvane::UISelectMode>()), screen == "mode") << state;
    EXPECT_EQ(Shown(Career()), screen == "career") << state;
    EXPECT_EQ(Shown(FreePlay()), screen == "free") << state;
    EXPECT_EQ(States().curState, c.after) << state;
    EXPECT_EQ(FreePlay()->modeId, relax) << state;
  }
}

// The change-bike buttons open the garage on its bike list; the top bar's back button returns.
TEST_F(EarlierSelectionTest, ChangingTheBikeComesBackToTheSelectionThroughTheTopBar) {
  Mode(MODE_TYPE::ENDLESS).Unlock = true;
  ui->ShowPopup<Orvane::UITop>(false);
  auto* garage = ui->GetUI<Orvane::UIGarage>();
  // The opening step is a function so that it runs inside the loop. The screen and button
  // pointers, by contrast, are taken when the table is built, before either screen has been
  // opened.
  struct Case {
    const char* name;
    std::function<void()> open;
    Orvane::PopupBase* screen;
    engine::Button* change;
    GAME_STATE during, after;
  };
  const Case cases[] = {
      {"career", [this] { ui->ShowSelectCareer(); }, Career(), Career()->btnChange.Get(), GAME_STATE::ChangeBikeCareer,
       GAME_STATE::SelectCareer},
      {"free play", [this] { ui->ShowSelectEndless(Mode(MODE_TYPE::ENDLESS).ID); }, FreePlay(),
       FreePlay()->btnChange.Get(), GAME_STATE::ChangeBikeEndless, GAME_STATE::SelectEndless},
  };
  for (const Case& c : cases) {
    c.open();
    Run(0.5f);
    // The top bar was shown at the start, but its back button must appear only for the visit to
    // the garage.
    EXPECT_FALSE(BackShown()) << c.name;
    Click(c.change);
    Run(0.5f);
    ASSERT_TRUE(Shown(garage)) << c.name;
    EXPECT_FALSE(Shown(c.screen)) << c.name;
    // The garage has several sections; coming from a selection screen it must start on the bikes.
    EXPECT_EQ(garage->curCus, Orvane::CUSTOM_STATE::Bike) << c.name;
    EXPECT_EQ(States().curState, c.during) << c.name;
    ASSERT_TRUE(BackShown()) << c.name;
    Click(Top()->btnBack.Get());
    Run(0.5f);
    EXPECT_TRUE(Shown(c.screen)) << c.name;
    EXPECT_FALSE(Shown(garage)) << c.name;
    EXPECT_FALSE(BackShown()) << c.name;
    EXPECT_EQ(States().curState, c.after) << c.name;
  }
  // The free-play row ran last, so this shows that the trip through the garage kept the chosen
  // mode.
  EXPECT_EQ(FreePlay()->modeId, Mode(MODE_TYPE::ENDLESS).ID);
}

TEST_F(EarlierSelectionTest, FreePlayResultsFollowTheMode) {
  // Just these two figures are set. The endless best is left alone, which is why its row expects
  // "0".
  player().bestFreeRideDis = 12.5f;
  player().lastEndlessScore = 1234.4f;
  struct Case {
    MODE_TYPE type;
    const char* lastName;
    const char* best;
  };
  // The distance is shown with two decimals and a unit, 12.5 as "12.50 km", while the score is a
  // bare number.
  const Case cases[] = {{MODE_TYPE::FREE_RIDE, "Distance", "12.50 km"}, {MODE_TYPE::ENDLESS, "Score", "0"}};
  for (const Case& c : cases) {
    Mode(c.type).Unlock = true;
    ui->HideAllButTop();
    Run(0.5f);
    ui->ShowSelectEndless(Mode(c.type).ID);
    Run(0.5f);
    EXPECT_EQ(FreePlay()->txtLastResultName->text, c.lastName);
    EXPECT_EQ(FreePlay()->txtBestResult->text, c.best);
  }
  // The loop ended on endless, so the last result shown is its score, 1234.4 without the fraction.
  EXPECT_EQ(FreePlay()->txtLastResult->text, "1234");
}

TEST_F(EarlierSelectionTest, TheCareerListShowsLevelsAndRacesOnlyAnOpenOne) {
  // A reference, not a copy: the edits must reach the catalogue, and later checks compare
  // addresses of these levels.
  auto& levels = Mode(MODE_TYPE::CAREER).campaigns.front().levels;
  ASSERT_GE(levels.size(), 3u);
  // Level 0 has its bonus and level 1 does not, which gives the two items different marks; level 2
  // stays locked.
  levels[0].Compeleted = levels[0].CompletedBonus = true;
  levels[1].Unlock = true;
  levels[1].Compeleted = true;
  levels[1].HighestScore = 321;
  data->Save();
  ui->ShowSelectCareer();
  Run(0.5f);
  auto* screen = Career();
  ASSERT_TRUE(Shown(screen));
  EXPECT_EQ(screen->curLv, &levels[1]) << "the highest open level";
  // Panel 0 comes before the levels, so levels[1] sits on panel 2 and the items below are read
  // from child 1 onwards.
  EXPECT_EQ(screen->scrollSnap->currentPanel(), 2);
  auto* first = screen->ListLevel->GetChild(1)->GetComponent<Orvane::UILvCareerItem>();
  auto* second = screen->ListLevel->GetChild(2)->GetComponent<Orvane::UILvCareerItem>();
  auto* third = screen->ListLevel->GetChild(3)->GetComponent<Orvane::UILvCareerItem>();
  EXPECT_TRUE(first->DoneAll->activeSelf());
  EXPECT_FALSE(first->NotDoneBonus->activeSelf());
  EXPECT_TRUE(second->NotDoneBonus->activeSelf());
  EXPECT_TRUE(second->HScore->gameObject()->parent()->activeSelf());
  EXPECT_EQ(second->HScore->text, "321");
  EXPECT_TRUE(third->Lock->activeSelf());
  EXPECT_EQ(screen->txtRoad->text, Orvane::UISelectCareer::GetRoadName(levels[1]));

  // Choosing the locked level is allowed but disables the race button, and a click on it must then
  // start nothing.
  Click(third->btnChoose.Get());
  EXPECT_FALSE(screen->btnRace->interactable);
  Click(screen->btnRace.Get());
  EXPECT_EQ(navigation.started, nullptr);
  Click(second->btnChoose.Get());
  EXPECT_TRUE(screen->btnRace->interactable);
  Click(screen->btnRace.Get());
  EXPECT_EQ(navigation.started, &levels[1]);
}

}  // namespace
