#include "ride/LevelController.h"

#include "engine/core/Log.h"

engine::Routine LevelController::StartLevel(Orvane::LevelModel* _level) {
  if (!_level) {
    engine::Log::Error("==> StartLevel: _level is NULL");
    co_return;
  }
  level = _level;
}

void LevelController::SetCurLevelEndless(int map, int time, int road) {
  curEndLessLevel.MapType = static_cast<MAP_TYPE>(map);
  curEndLessLevel.MapTime = static_cast<MAP_TIME>(time);
  curEndLessLevel.RoadType = static_cast<ROAD_TYPE>(road);
}
