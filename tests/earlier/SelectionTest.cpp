#include <gtest/gtest.h>

#include "EarlierScreensWorld.h"
#include "screens_earlier/UIConfirmBuyTheme.h"
#include "screens_earlier/UIItemMap.h"
#include "screens_earlier/UILvCareerItem.h"
#include "screens_earlier/UISelectCareer.h"
#include "screens_earlier/UISelectEndless.h"
#include "screens_earlier/UISelectMode.h"

namespace {

class EarlierSelectionTest : public EarlierScreensWorld {
 protected:
  void SetUp() override {
    Add<Orvane::UISelectMode>();
    Add<Orvane::UISelectCareer>();
    Add<Orvane::UISelectEndless>();
    Add<Orvane::UIConfirmBuyTheme>();
    Build();
    data->GetMap(1)->Unlock = true;
  }
  Orvane::ModeModel& Mode(MODE_TYPE type) { return *data->GetMode(type); }
  Orvane::UISelectEndless* FreePlay() { return ui->GetUI<Orvane::UISelectEndless>(); }
  Orvane::UISelectCareer* Career() { return ui->GetUI<Orvane::UISelectCareer>(); }
  bool RaceShown() { return FreePlay()->btnRace->gameObject()->activeSelf(); }
};

// The mode screen's buttons carry the catalogue's mode IDs; a free-play ride rides the mode chosen.
TEST_F(EarlierSelectionTest, ModesLeadToTheirScreensAndTheRideTakesTheChosenMode) {
  struct Case {
    const char* name;
    MODE_TYPE type;
    bool unlocked;
    const char* screen;  // "career", "free", or ""
    const char* toast;
    MODE_TYPE ridden;  // NONE: the race button stays hidden
  };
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
    ui->HideAllButTop();
    Run(0.5f);
    navigation.started = nullptr;
    Orvane::ModeModel& mode = Mode(c.type);
    mode.Unlock = c.unlocked;
    for (auto& level : mode.levels) level.Unlock = c.unlocked;
    modes->OnSelectMode(mode.ID);
    Run(0.5f);
    EXPECT_EQ(Shown(Career()), std::string(c.screen) == "career") << c.name;
    EXPECT_EQ(Shown(FreePlay()), std::string(c.screen) == "free") << c.name;
    if (*c.toast) {
      EXPECT_TRUE(ride.Has(std::string("Toast ") + c.toast)) << c.name;
    }
    if (!Shown(FreePlay())) continue;
    EXPECT_EQ(FreePlay()->modeId, mode.ID) << c.name;
    EXPECT_EQ(RaceShown(), c.ridden != MODE_TYPE::NONE) << c.name;
    Click(FreePlay()->btnRace.Get());
    if (c.ridden == MODE_TYPE::NONE) {
      EXPECT_EQ(navigation.started, nullptr) << c.name;
    } else {
      ASSERT_NE(navigation.started, nullptr) << c.name;
      EXPECT_EQ(navigation.started->Mode, c.ridden) << c.name;
    }
  }
}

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
  EXPECT_TRUE(screen->btnTwoWay->gameObject()->GetChild(1)->activeSelf());
  EXPECT_EQ(screen->btnTwoWay->gameObject()->GetChild(1)->GetChild(0)->GetComponent<engine::Text>()->text,
            "PLAYER LV." + std::to_string(endless.TwoWayUnlockLv));
  player().playerExpLv = endless.TwoWayUnlockLv;
  screen->OnSelectRoad(2);
  EXPECT_TRUE(RaceShown());
  screen->OnSelectTime(2);
  EXPECT_FALSE(RaceShown()) << "evening is locked";
  screen->OnSelectTime(1);
  Click(screen->btnRace.Get());
  EXPECT_EQ(navigation.calls.back(), "StartEndless:1:1:two");
}

TEST_F(EarlierSelectionTest, BuyingAMapForCashUnlocksItTakesThePriceAndRedrawsTheRace) {
  Orvane::ModeModel& endless = Mode(MODE_TYPE::ENDLESS);
  endless.Unlock = true;
  Orvane::MapModel& desert = *data->GetMap(2);
  desert.UnlockType = CURRENCY_TYPE::CASH;
  desert.Price = 500;
  desert.Times[0].Unlock = true;
  ui->ShowSelectEndless(endless.ID);
  Run(0.5f);
  auto* screen = FreePlay();
  screen->OnSelectMap(2);
  EXPECT_FALSE(RaceShown());
  Orvane::UIItemMap* row = screen->tranMap[1].Get();
  EXPECT_TRUE(row->Lock->GetChild(1)->activeSelf());

  struct Case {
    int cash;
    bool unlocked;
    int cashAfter;
  };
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
  }
  player().currentCash = 1000;
  Click(row->ButtonBuy.Get());
  Run(0.5f);
  EXPECT_FALSE(Shown(ui->GetUI<Orvane::UIConfirmBuyTheme>())) << "an open map is not sold again";
  EXPECT_EQ(player().currentCash, 1000);
}

TEST_F(EarlierSelectionTest, FreePlayResultsFollowTheMode) {
  player().bestFreeRideDis = 12.5f;
  player().lastEndlessScore = 1234.4f;
  struct Case {
    MODE_TYPE type;
    const char* lastName;
    const char* best;
  };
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
  EXPECT_EQ(FreePlay()->txtLastResult->text, "1234");
}

TEST_F(EarlierSelectionTest, TheCareerListShowsLevelsAndRacesOnlyAnOpenOne) {
  auto& levels = Mode(MODE_TYPE::CAREER).campaigns.front().levels;
  ASSERT_GE(levels.size(), 3u);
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
