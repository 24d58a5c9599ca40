#include "core/data/DataManagerBase.h"

#include <utility>  // engine/core/Routine.h uses std::exchange without including it

#include "core/data/DurableFile.h"
#include "core/data/FileDataHelper.h"
#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/UtcClock.h"

namespace Orvane {

void DataManagerBase::Awake() { SAVEFILE = engine::Device::kPackageIdentifier; }

void DataManagerBase::OnApplicationQuit() { FinishOutstandingWork(); }

void DataManagerBase::OnDestroy() { FinishOutstandingWork(); }

void DataManagerBase::FinishOutstandingWork() {
  FileDataHelper::FlushSaves();
  if (load_) load_->WaitForReader();
}

engine::Routine DataManagerBase::DoLoadData() {
  load_ = FileDataHelper::LoadAsync<PlayerModel>(SAVEFILE);
  float countdown = LOAD_DATA_TIMEOUT;
  while (!load_->Done() && countdown > 0) {
    countdown -= engine::Time::deltaTime();
    co_await engine::NextFrame{};
  }

  if (load_->outcome == LoadOutcome::Loaded) {
    engine::Log::Info("Load data success");
    AdoptLoadedRecord(std::move(*load_->record));
  } else {
    if (!load_->Done()) {
      engine::Log::Error("[DataManager] Load data timed out; using default data for this session.");
    }
    // A save that is slow or impossible to read must survive this run: play on without writing it.
    if (!load_->Done() || load_->outcome == LoadOutcome::Unreadable) {
      savesAllowed_ = false;
      engine::Log::Warning("[DataManager] Progress of this session will not be saved.");
    }
    player_ = PlayerModel();
  }

  CheckDailyLogin();
  co_await engine::EndOfFrame{};
  dataLoaded = true;
}

void DataManagerBase::AdoptLoadedRecord(PlayerModel record) { player_ = std::move(record); }

void DataManagerBase::Save() {
  if (!dataLoaded || !savesAllowed_) return;
  engine::Ref<DataManagerBase> self(this);
  FileDataHelper::SaveAsync(SAVEFILE, player_, [self](const SaveError& error) {
    if (DataManagerBase* manager = self.Get()) manager->OnSaveError(error);
  });
}

void DataManagerBase::OnSaveError(const SaveError& error) {
  engine::Log::Error("SAVE GAME ERROR: " + error.message);
  if (DurableFile::IsDiskFull(error.code)) DiskFullAction.Raise();
}

void DataManagerBase::CheckDailyLogin() {
  const int64_t now = engine::UtcClock::Current().NowTicks();
  const int64_t today = engine::UtcClock::DayNumber(now);
  PlayerModel& player = player_;

  // The daily-login reward rolls over a day after the last claim, or at the first UTC midnight.
  const bool rewardRollsOver = player.lastClaim == 0 || now - player.lastClaim >= engine::kTicksPerDay ||
                               today == engine::UtcClock::DayNumber(player.lastClaim) + 1;
  if (rewardRollsOver) {
    if (player.dailyReward) player.dayLogin += 1;
    player.dailyReward = false;
    player.dailyRewardShow = false;
  }

  // The day's own allowances (the free spin and its counters, the free-reward ads) come back on a
  // new UTC date only, so restarting the app the same day gives nothing again.
  if (today >= engine::UtcClock::DayNumber(player.lastLogin) + 1) {
    player.dailyRewardShow = false;
    player.isDailySpin = false;
    player.dailyGacha = 1;
    player.dailySpin = 1;
    player.ResetAdsFree();
  }

  player.lastLogin = now;
  Save();
}

}  // namespace Orvane
