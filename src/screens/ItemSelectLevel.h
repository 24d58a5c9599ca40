#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

struct LevelModel;

// One level card of the level list: its number, mission picture, medal and cash reward.
class ItemSelectLevel : public engine::ComponentOf<ItemSelectLevel> {
 public:
  engine::Ref<engine::GameObject> unlockBG, lockBG;
  engine::Ref<engine::Image> thumbLevel;
  engine::Ref<engine::Text> numberLevel, rewardLevel;
  engine::Ref<engine::GameObject> selected;
  engine::Ref<engine::Image> icMedal;
  std::string medalNormal = "MedalNormal", medalComplete = "MedalStar";
  std::string reachNearMiss = "MissionNearMiss", reachOverTime = "MissionFinish", reachSpeed = "MissionSpeed",
              reachWheelies = "MissionWheelie";
  const LevelModel* currentLevelModel = nullptr;

  // Binds the parts of a freshly made card.
  void BindParts();
  void Awake() override;
  void SetData(const LevelModel& levelModel, int currentLevel);
  void OnSelectLevel();
  const LevelModel* getData() const { return currentLevelModel; }
  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
