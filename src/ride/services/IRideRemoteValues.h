#pragma once

// The remote values a ride reads.
class IRideRemoteValues {
 public:
  virtual ~IRideRemoteValues() = default;
  // The remote difficulty offset of a level, 0 when the remote configuration names none.
  virtual float LevelDifficultyOffset(int levelId) const = 0;
};
