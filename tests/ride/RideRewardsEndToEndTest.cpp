/*
 * Follows the reward of a won level from the ride to the save file. The test creates the currency,
 * experience and reward managers, wins Liberty level 1 and waits for the mission result. It then
 * compares the amounts in LevelRewardCalculator with the level's data, and with the record that
 * ReadSave loads back from storage.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "RideSandbox.h"
#include "core/data/FileDataHelper.h"
#include "core/data/PlayerModel.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "ride/LevelController.h"
#include "ride/progression/CurrencyManager.h"
#include "ride/progression/ExpPlayerManager.h"
#include "ride/progression/IngameCalculator.h"
#include "ride/progression/LevelRewardCalculator.h"

namespace {

// The record as the save file holds it now.
std::optional<Orvane::PlayerModel> ReadSave(engine::Engine& eng) {
  // Flushing first matters: a save still pending would otherwise be missed and an older record
  // read.
  Orvane::FileDataHelper::FlushSaves();
  auto load = Orvane::FileDataHelper::LoadAsync<Orvane::PlayerModel>(engine::Device::Current().PackageIdentifier());
  auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!load->Done() && std::chrono::steady_clock::now() < end) {
    // Keeps the engine running while the load is under way, for at most 10 seconds of real time,
    // so a stuck load cannot hang the test.
    eng.Step(RideSandbox::kFrame);
    std::this_thread::yield();
  }
  return load->record;
}

// Returns a pointer into the given record, valid only while that record lives and its lists are
// unchanged, or null when no level has the id.
const Orvane::LevelModelSave* SavedLibertyLevel(const Orvane::PlayerModel& record, int id) {
  for (const auto& mode : record.listMode) {
    if (mode.Id != 1) continue;
    for (const auto& campaign : mode.listCampaign) {
      if (campaign.Id != static_cast<int>(CAMPAIGN_MODE_TYPE::LIBERTY)) continue;
      for (const auto& level : campaign.listLevel) {
        if (level.ID == id) return &level;
      }
    }
  }
  return nullptr;
}

TEST(RideRewardsEndToEndTest, AWonFirstLevelIsPaidIntoTheSaveFile) {
  RideSandbox ride;
  auto* managers = engine::GameObject::Create("EconomyManagers");
  // The managers are in place before the ride starts, so they exist when the win is paid out.
  managers->AddComponent<CurrencyManager>();
  managers->AddComponent<ExpPlayerManager>();
  auto* rewards = managers->AddComponent<LevelRewardCalculator>();

  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 1));
  Orvane::LevelModel& level = *ride.Calculator().LevelCal;
  level.TargetFinishTime = 600;  // the medal time, whatever crashes the held throttle meets
  ride.HoldThrottle();
  ASSERT_TRUE(ride.RunUntil([&] { return ride.Level().IsRideEnded(); }, 150));
  // The ride's end and the result screen are separate moments, so the reward checks wait for the
  // second.
  ASSERT_TRUE(ride.RunUntil([&] { return ride.record.Has("ShowMissionResult:true"); }, 10));
  ASSERT_LT(ride.Calculator().timePlayed, static_cast<float>(level.TargetFinishTime));

  EXPECT_EQ(rewards->cashMissAccom, level.BaseCash);
  EXPECT_GT(rewards->cashDistance, 0);
  // The cast drops the fraction: a score of 1250 adds 12 to the base experience.
  EXPECT_EQ(rewards->expReward, level.BaseExp + static_cast<int>(ride.Calculator().score / 100));

  std::optional<Orvane::PlayerModel> saved = ReadSave(ride.eng);
  ASSERT_TRUE(saved);
  // Equality with this one ride's total also means the record started with no cash.
  EXPECT_EQ(saved->currentCash, rewards->cashTotal);
  EXPECT_EQ(saved->totalCashCollected, rewards->cashTotal);
  EXPECT_EQ(saved->currentGold, level.BonusGold);
  EXPECT_EQ(saved->playerExp, rewards->expReward);
  EXPECT_EQ(saved->completeCount, 1);
  const Orvane::LevelModelSave* first = SavedLibertyLevel(*saved, 1);
  const Orvane::LevelModelSave* second = SavedLibertyLevel(*saved, 2);
  ASSERT_TRUE(first && second);
  EXPECT_TRUE(first->Completed);
  EXPECT_FALSE(first->FirstCompleted);
  EXPECT_TRUE(first->Medal);
  EXPECT_TRUE(first->CompletedBonus);
  EXPECT_EQ(first->PlayIndex, 1);
  // Winning level 1 opens level 2 but must not mark it as completed.
  EXPECT_TRUE(second->Unlock);
  EXPECT_FALSE(second->Completed);
}

}  // namespace
