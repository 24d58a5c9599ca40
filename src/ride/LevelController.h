#pragma once
#include "core/data/LevelModel.h"
#include "core/pool/PersistentSingleton.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

// Runs one ride once its race scene has loaded.
class LevelController : public Orvane::PersistentSingleton<LevelController> {
 public:
  static inline engine::Event<> OnLevelLoaded;

  // The level being ridden.
  Orvane::LevelModel* level = nullptr;
  // Day or night ride: decides the headlight.
  bool isDay = true;
  // Map, time of day and road of the current non-career ride.
  Orvane::LevelModel curEndLessLevel;

  engine::Routine StartLevel(Orvane::LevelModel* _level);
  void SetCurLevelEndless(int map, int time, int road);
};
