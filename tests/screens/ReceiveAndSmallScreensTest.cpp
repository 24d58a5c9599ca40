/*
 * Exercises the smaller screens on top of the daily-loop fixture: received rewards, rating,
 * notifications, more games, the developer panel and the lucky board, plus the number and store
 * address helpers. Tests that pay out read the player's balance first, drive a screen through its
 * buttons or methods and compare the difference, in several cases against the save too. Page
 * openings go to a recording opener, so the addresses can be compared. The review answer is static
 * state shared between tests and has to be put back after use.
 */
#include <algorithm>
#include <vector>

#include "DailyLoopFixture.h"
#include "core/ui/NumberHelper.h"
#include "core/ui/ScreenParts.h"
#include "engine/core/Time.h"
#include "engine/core/WebBrowser.h"
#include "engine/ui/Text.h"
#include "platform/store/ReviewManager.h"
#include "platform/store/StoreListing.h"
#include "screens/DebugManager.h"
#include "screens/MoreGameButton.h"
#include "screens/UILuckyBoard.h"

using Orvane::NumberHelper;
using Orvane::ReviewManager;
using Orvane::RewardModel;

namespace {

// The target names an item by its ID and stays 0 for currency rewards, which have no item.
RewardModel Reward(REWARD_TYPE type, int value, int target = 0) {
  RewardModel reward;
  reward.Type = type;
  reward.Value = value;
  reward.TargetID = target;
  return reward;
}

// Adds two recorders to the daily-loop fixture, one for opened addresses and one for log messages,
// so that tests can check effects that leave no trace on a screen.
class SmallScreensTest : public DailyLoopFixture {
 protected:
  SmallScreensTest() {
    eng.Get<engine::WebBrowser>().SetOpener([this](const std::string& url) {
      opened.push_back(url);
      return true;
    });
  }
  // The answer is static and outlives the fixture, so one set by the rating test would otherwise
  // carry over into later tests.
  ~SmallScreensTest() override { ReviewManager::localAnswer = ReviewManager::StoreAnswer::Unavailable; }

  // Reads the texts in child order. Rows already marked for destruction are left out, because they
  // can still be children while they wait to be removed.
  std::vector<std::string> NotificationTexts() {
    std::vector<std::string> texts;
    for (const auto& row : notification->gameObject()->children()) {
      if (!row->destroyPending()) texts.push_back(row->FindChild("txtNoti")->GetComponent<engine::Text>()->text);
    }
    return texts;
  }

  std::vector<std::string> opened;
  engine::LogCapture logs;
  const std::string kOwnPage =
      "https://play.google.com/store/apps/details?id=" + engine::Device::Current().PackageIdentifier();
};

TEST_F(SmallScreensTest, TheReceiveScreenGrantsEachKindOfRewardOnce) {
  struct Case {
    RewardModel reward;
    // These are the expected gains, not totals. A reward that unlocks an item must leave both
    // balances alone.
    int cash, gold;
    std::string text;
    bool textShown, coin, gem;
    std::string picture;
  };
  const int bike = 5, glove = 4, paint = 3, decal = 2, keyChain = 3;
  const Case cases[] = {
      {Reward(REWARD_TYPE::CASH, 1500), 1500, 0, "x1,500", true, true, false, ""},
      {Reward(REWARD_TYPE::GOLD, 5), 0, 5, "x5", true, false, true, ""},
      {Reward(REWARD_TYPE::BIKE, 1, bike), 0, 0, data->GetBike(bike)->Name, true, false, false,
       data->GetBike(bike)->Thumb},
      {Reward(REWARD_TYPE::GLOVE, 1, glove), 0, 0, "", false, false, false, data->GetGlove(glove)->Thumb},
      {Reward(REWARD_TYPE::COLOR, 1, paint), 0, 0, "", false, false, false, data->GetColor(paint)->Thumb},
      {Reward(REWARD_TYPE::DECAL, 1, decal), 0, 0, "", false, false, false, data->GetDecal(decal)->Thumb},
      {Reward(REWARD_TYPE::KEYCHAIN, 1, keyChain), 0, 0, "", false, false, false, data->GetKeyChain(keyChain)->Thumb},
      {Reward(REWARD_TYPE::NONE, 7), 0, 0, "", true, false, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.reward.Type)));
    // Read anew for each case, since earlier grants stay in the account.
    const int cash = player().currentCash, gold = player().currentGold;
    ui->ShowReward(c.reward);
    Settle();
    EXPECT_EQ(player().currentCash, cash + c.cash);
    EXPECT_EQ(player().currentGold, gold + c.gold);
    // An expected text is compared if it is shown and not empty, so the NONE case checks that the
    // text is visible without fixing its content.
    if (c.textShown && !c.text.empty()) {
      EXPECT_EQ(receive->rewardValueText->text, c.text);
    }
    EXPECT_EQ(receive->rewardValueText->gameObject()->activeSelf(), c.textShown);
    EXPECT_EQ(receive->CoinIcons->activeSelf(), c.coin);
    EXPECT_EQ(receive->GemIcons->activeSelf(), c.gem);
    EXPECT_EQ(receive->rewardImage->sprite, c.picture);
    // Closes the screen and lets it settle so that the next reward meets a closed screen.
    Click(receive->btnClose.Get());
    Settle();
  }
  EXPECT_TRUE(data->GetBike(bike)->Unlock);
  EXPECT_TRUE(data->GetGlove(glove)->Unlock);
  // Comparing the save with the live player proves that the grants were written and not just added
  // in memory.
  const Orvane::PlayerModel saved = Saved();
  EXPECT_EQ(saved.currentCash, player().currentCash);
  EXPECT_EQ(saved.currentGold, player().currentGold);
  // Paint, decal and key chain belong to the bike ridden when they were won, and are in the save.
  const int ridden = data->CurrentBike()->ID;
  auto savedBike = std::ranges::find(saved.listBike, ridden, &Orvane::BikeModelSave::ID);
  ASSERT_NE(savedBike, saved.listBike.end());
  // An ID that is missing from the list counts as locked, and the end iterator is not read.
  auto unlocked = [](const std::vector<Orvane::CustomModelSave>& items, int id) {
    auto item = std::ranges::find(items, id, &Orvane::CustomModelSave::ID);
    return item != items.end() && item->Unlock;
  };
  EXPECT_TRUE(unlocked(savedBike->listColor, paint));
  EXPECT_TRUE(unlocked(savedBike->listDecal, decal));
  EXPECT_TRUE(unlocked(savedBike->listKeychain, keyChain));
}

TEST_F(SmallScreensTest, ARewardHandedOverWhileTheScreenAnimatesIsStillGrantedOnce) {
  const int cash = player().currentCash;
  ui->ShowReward(Reward(REWARD_TYPE::CASH, 100));
  eng.Step(kFrame);
  // Confirms that the second reward really arrives during the animation; otherwise the test would
  // pass without covering that case.
  ASSERT_TRUE(receive->animating);
  ui->ShowReward(Reward(REWARD_TYPE::CASH, 20));
  Settle();
  // Leaves time for a reward that waited for the animation. The sum must be 100 + 20 = 120: a lost
  // second reward would leave 100, and one granted twice would give 140.
  Step(1);
  EXPECT_EQ(player().currentCash, cash + 120);
  EXPECT_EQ(Saved().currentCash, cash + 120);
}

TEST_F(SmallScreensTest, TheStarsFillUpToTheOneTappedAndShowTheRateButton) {
  ShowAndSettle(rate);
  EXPECT_FALSE(rate->btnRate->gameObject()->activeSelf());
  // Draws the row as one mark per star, read from the active state of the star's first child. A
  // tap on index 2 therefore gives three stars and two dots.
  auto filled = [this] {
    std::string marks;
    for (const auto& star : rate->btnStars) marks += star->gameObject()->children()[0]->activeSelf() ? '*' : '.';
    return marks;
  };
  Click(rate->btnStars[2].Get());
  EXPECT_EQ(filled(), "***..");
  EXPECT_TRUE(rate->btnRate->gameObject()->activeSelf());
  // Tapping a lower star has to put out the higher ones as well.
  Click(rate->btnStars[0].Get());
  EXPECT_EQ(filled(), "*....");
  // The flag is already set here, although the rate button has not been pressed in this test.
  EXPECT_TRUE(player().showRate);
}

TEST_F(SmallScreensTest, RatingPaysTheBonusOnceAndFallsBackToTheStorePageWhenNoReviewCanBeHad) {
  struct Case {
    ReviewManager::StoreAnswer answer;
    // Whether the store page is expected to open. Of the three answers, a finished review is the
    // one that keeps it closed.
    bool storePage;
  };
  for (const Case& c :
       {Case{ReviewManager::StoreAnswer::Unavailable, true}, Case{ReviewManager::StoreAnswer::Dismissed, true},
        Case{ReviewManager::StoreAnswer::Reviewed, false}}) {
    ReviewManager::localAnswer = c.answer;
    opened.clear();
    ShowAndSettle(rate);
    const int cash = player().currentCash;
    Click(rate->btnStars[4].Get());
    // Two clicks are followed by a direct call that goes around the button, so paying once cannot
    // rest on the button refusing taps.
    Click(rate->btnRate.Get());
    Click(rate->btnRate.Get());
    rate->OnRate();
    Settle();
    Step(0.5f);
    EXPECT_EQ(player().currentCash, cash + rate->BonusRate);
    EXPECT_EQ(receive->rewardValueText->text, "x5,000");
    EXPECT_FALSE(rate->gameObject()->activeSelf());
    // The exact list also proves that three requests opened the page once at most.
    EXPECT_EQ(opened, c.storePage ? std::vector<std::string>{kOwnPage} : std::vector<std::string>{});
    Click(receive->btnClose.Get());
    Settle();
  }
  // The capture spans all three rounds, so the two messages may come from different answers.
  EXPECT_TRUE(logs.Contains("Handle error when loading review prompt"));
  EXPECT_TRUE(logs.Contains("LaunchReviewFlow: True, done: True, error: NoError"));
}

TEST_F(SmallScreensTest, TheOlderRatingPopupPaysOnceAndTheUpdateButtonOpensTheStorePage) {
  ShowAndSettle(oldRate);
  const int cash = player().currentCash;
  // Called directly and twice, without the button in between. One bonus and a single opened
  // address show that the second call had no effect.
  oldRate->OnClickRate();
  oldRate->OnClickRate();
  Settle();
  EXPECT_EQ(player().currentCash, cash + oldRate->BonusRate);
  EXPECT_TRUE(player().showRate);
  EXPECT_EQ(opened, std::vector<std::string>{kOwnPage});
  // Emptied so that the address opened by the update button stands alone in the list.
  opened.clear();
  update->OnUpdate();
  EXPECT_EQ(opened, std::vector<std::string>{kOwnPage});
}

TEST_F(SmallScreensTest, NotificationsLiveTheirOwnTimeOnRealTimeEvenWhenGameTimeStands) {
  engine::Time::SetTimeScale(0);
  ui->ShowNotification("first");
  Step(0.3f);
  ui->ShowNotification("second");
  EXPECT_EQ(NotificationTexts(), (std::vector<std::string>{"first", "second"}));
  // Each row counts its own time. At 0.8 s the first is gone while the second, 0.5 s old, remains;
  // at 1.1 s the second is 0.8 s old and gone too.
  Step(0.5f);
  EXPECT_EQ(NotificationTexts(), std::vector<std::string>{"second"});
  Step(0.3f);
  EXPECT_TRUE(NotificationTexts().empty());
  ui->ShowNotification("third");
  ui->ShowNotification("fourth");
  EXPECT_EQ(NotificationTexts().size(), 2u);
  // Hide has to clear the rows before their time is up: both are just 0.05 s old at the check.
  notification->Hide();
  Step(0.05f);
  EXPECT_TRUE(NotificationTexts().empty());
  // The time scale is global state, so it is put back before the test ends.
  engine::Time::SetTimeScale(1);
}

TEST_F(SmallScreensTest, MoreGamesListsTheGamesWithAPackageAndPopsTheirCardsInTurn) {
  ShowAndSettle(moreGames);
  const auto cards = moreGames->Cards();
  ASSERT_EQ(cards.size(), 3u);
  EXPECT_FLOAT_EQ(cards[0]->transform().localScale.x, 0.1f);
  // The cards pop one after another. After these 0.4 s the first has reached full size while the
  // third is still growing, and a further 0.4 s completes the third.
  Step(0.15f + 0.2f + 0.05f);
  EXPECT_FLOAT_EQ(cards[0]->transform().localScale.x, 1);
  EXPECT_LT(cards[2]->transform().localScale.x, 1);
  Step(0.4f);
  EXPECT_FLOAT_EQ(cards[2]->transform().localScale.x, 1);
  // The address ends with the model's Description, so that field has to hold the package name.
  cards[1]->OnMoreGame();
  EXPECT_EQ(opened, std::vector<std::string>{"https://play.google.com/store/apps/details?id=" +
                                             cards[1]->gameModel.Description});
}

// Adds a developer panel to the fixture, built from the panel's own layout. The parts are bound
// after the component is added, from the object that the layout produced.
class DeveloperPanelTest : public DailyLoopFixture {
 protected:
  DeveloperPanelTest() {
    engine::BuildScope scope;
    engine::GameObject* object = Orvane::ScreenBuilder::BuildLayout(Orvane::DebugManager::kLayout, popups);
    panel = object->AddComponent<Orvane::DebugManager>();
    panel->BindParts(Orvane::ScreenParts(object));
  }
  Orvane::DebugManager* panel = nullptr;
};

TEST_F(DeveloperPanelTest, EveryActionNeedsADeveloperBuildAndDebugMode) {
  struct Case {
    bool build, debugMode;
    bool acts;
  };
  // The four rows cover each combination of the two flags, and the panel may act in the last one
  // alone.
  for (const Case& c :
       {Case{false, false, false}, Case{false, true, false}, Case{true, false, false}, Case{true, true, true}}) {
    panel->developerBuild = c.build;
    data->DebugMode = c.debugMode;
    // Called after both flags are set, so that the visibility of GameAdmin follows the values of
    // this round.
    panel->SetDebugMode();
    const int cash = player().currentCash;
    // Each round starts again from level 1. The dropdown counts from zero and levels from one, so
    // index 2 must lead to level 3.
    player().currentLevel = 1;
    panel->ddLevel->SetValueWithoutNotify(2);
    panel->OnCurrency();
    panel->OnLevel();
    EXPECT_EQ(player().currentCash, cash + (c.acts ? 10000 : 0));
    EXPECT_EQ(player().currentLevel, c.acts ? 3 : 1);
    EXPECT_EQ(panel->GameAdmin->activeSelf(), c.acts);
  }
  EXPECT_EQ(Saved().currentCash, player().currentCash) << "the added cash is saved";
  // The constant follows the build macro, while the developerBuild field used above can be changed
  // at run time.
  EXPECT_EQ(Orvane::DebugManager::kDeveloperBuild, ORVANE_DEVELOPER_PANEL != 0);
}

TEST_F(DeveloperPanelTest, UnlockAllNeedsIsDebugToo) {
  panel->developerBuild = true;
  data->DebugMode = true;
  const int cash = player().currentCash;
  // Both flags are on but isDebug is still off, so this call must change nothing. The same call
  // after isDebug is set unlocks the bikes and adds the cash.
  panel->UnlockAll();
  EXPECT_EQ(player().currentCash, cash);
  EXPECT_FALSE(data->IsUnlockAllBike());
  panel->isDebug = true;
  panel->UnlockAll();
  EXPECT_TRUE(data->IsUnlockAllBike());
  EXPECT_EQ(player().currentCash, cash + 1000000);
}

TEST(NumberHelperTest, FormatsInTheEnUsFormatWithHalvesAwayFromZero) {
  struct Case {
    float value;
    int digits;
    std::string text;
  };
  // The format depends on the value as well as on the digits: 1234.5 with two digits is "1234.50"
  // without a comma, 1234567 with three is grouped and has no decimals, and 0 with two stays
  // "0.00". Rounding 2.5 to even would give 2 instead of the expected 3.
  const Case cases[] = {{1234.5f, 1, "1234.5"}, {1234.5f, 2, "1234.50"}, {1234.5f, 0, "1,235"},
                        {2.5f, 0, "3"},         {-2.5f, 0, "-3"},        {0.25f, 1, "0.3"},
                        {0.4f, 0, "0"},         {-0.05f, 1, "-0.1"},     {1234567.0f, 3, "1,234,567"},
                        {0, 2, "0.00"}};
  for (const Case& c : cases) EXPECT_EQ(NumberHelper::ConvertToString(c.value, c.digits), c.text) << c.value;
  // The smallest value is written as a subtraction because 2147483648 does not fit a 32-bit int.
  // For the same reason its sign cannot be removed by negating it in 32 bits.
  const std::pair<int32_t, std::string> ints[] = {{0, "0"},
                                                  {999, "999"},
                                                  {1000, "1,000"},
                                                  {-5000, "-5,000"},
                                                  {2147483647, "2,147,483,647"},
                                                  {-2147483647 - 1, "-2,147,483,648"}};
  for (const auto& [value, text] : ints) EXPECT_EQ(NumberHelper::ConvertToString(value), text);
}

TEST(StoreListingTest, ThePackageIsPercentEncodedIntoTheListingAddress) {
  EXPECT_EQ(Orvane::StoreListing::Url("play.google.com", "com.orvane.moto"),
            "https://play.google.com/store/apps/details?id=com.orvane.moto");
  // Encoding works on bytes: the accented letter is two bytes in UTF-8 and becomes %C3%A9. A space
  // becomes %20, not a plus sign.
  EXPECT_EQ(Orvane::StoreListing::Url("store.example", "a b&c=d/é"),
            "https://store.example/store/apps/details?id=a%20b%26c%3Dd%2F%C3%A9");
}

TEST(LuckyBoardTest, TheRingRunsClockwiseAroundTheTopRowTheEndsAndTheBottomRow) {
  // With four columns of width 110 the first centre lies at -1.5 * 110 = -165. Indices 0 to 3 take
  // the top row, 4 the right end, 5 to 8 the bottom row from right to left, and 9 the left end.
  const float a = 110, h = 60;
  const engine::Vec3 expected[] = {{-165, 60, 0}, {-55, 60, 0}, {55, 60, 0},   {165, 60, 0},   {165, 0, 0},
                                   {165, -60, 0}, {55, -60, 0}, {-55, -60, 0}, {-165, -60, 0}, {-165, 0, 0}};
  for (int i = 0; i < 10; ++i) EXPECT_EQ(Orvane::UILuckyBoard::CellPosition(i, 4, a, h), expected[i]) << i;
}

TEST_F(SmallScreensTest, TheLuckyBoardHighlightMakesItsLapsAndStopsOnTheResult) {
  engine::GameObject* object = nullptr;
  Orvane::UILuckyBoard* board = nullptr;
  {
    engine::BuildScope scope;
    object = engine::UiObject::Create("UILuckyBoard", popups);
    board = object->AddComponent<Orvane::UILuckyBoard>();
    board->gachaData.emplace();
    // Ten different values from 100 to 1000, so the value won identifies its cell: 200 belongs to
    // index 1.
    for (int i = 1; i <= 10; ++i) board->gachaData->listItems.push_back(Reward(REWARD_TYPE::CASH, i * 100));
    board->BoardContent = engine::UiObject::Create("BoardContent", object);
    board->BoardItem = engine::GameObject::CreateDetached("Cell");
    board->BoardItem->AddComponent<engine::RectTransform>()->SetSizeDelta({100, 50});
    board->BoardItem->AddComponent<engine::Image>();
    board->InitAtStart = true;
  }
  eng.Step(kFrame);
  ASSERT_EQ(board->cells().size(), 10u);
  // The width matches that of the cell template, which was set to 100 above.
  EXPECT_FLOAT_EQ(board->itemWidth, 100);
  std::vector<int> won;
  board->OnSpinComplete.Subscribe([&won](RewardModel reward) { won.push_back(reward.Value); });
  board->StartSpin();
  // Result 1: three full laps, the fourth to cell 1: 31 steps of 0.05 s.
  Step(1.45f);
  // 1.45 s is 29 steps, two short of the end at 31 * 0.05 = 1.55 s. The next 0.3 s cross it.
  EXPECT_TRUE(won.empty());
  Step(0.3f);
  EXPECT_EQ(won, std::vector<int>{200});
  // The highlight must rest on the result and give the cell before it its normal colour back.
  EXPECT_EQ(board->cells()[1]->GetComponent<engine::Image>()->color, board->focusColor);
  EXPECT_EQ(board->cells()[0]->GetComponent<engine::Image>()->color, board->normalColor);
}

}  // namespace
