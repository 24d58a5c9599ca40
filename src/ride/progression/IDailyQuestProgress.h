#pragma once

namespace Orvane {
struct LevelModel;
}

// The daily quests' progress after a ride: near misses, kilometres ridden and the level played.
// None of these saves; the caller saves.
class IDailyQuestProgress {
 public:
  virtual ~IDailyQuestProgress() = default;
  virtual void UpdateNearMissQuest(int num) = 0;
  virtual void UpdateRideQuest(float dis) = 0;
  virtual void UpdatePlayQuest(const Orvane::LevelModel& level) = 0;
};
