#pragma once
#include "core/data/LevelModel.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orvane {

class UISelectCareer;

// One level row of the earlier career screen: its marks, best score and the power it asks for.
class UILvCareerItem : public engine::ComponentOf<UILvCareerItem> {
 public:
  engine::Ref<engine::GameObject> Lock;
  engine::Ref<engine::GameObject> Choose;
  engine::Ref<engine::GameObject> DoneAll;
  engine::Ref<engine::GameObject> NotDoneBonus;
  engine::Ref<engine::GameObject> PowerRequire;
  engine::Ref<engine::GameObject> PowerPart;
  engine::Ref<engine::GameObject> InfoPart;
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Text> HScore;
  engine::Ref<engine::Text> PowerRecomend;
  engine::Ref<engine::Button> btnChoose;
  // The row's own button, which brings the row to the middle of the list.
  engine::Ref<engine::Button> btnRow;
  engine::Ref<UISelectCareer> screen;
  LevelModel curLv;

  void SetUp(const LevelModel& lv);
  void SetPowerRecommend();
  void SetScore(int score);
  void SetChoose(bool chosen);
  void OnChoose();

  void Start() override;
  void Refs(engine::RefVisitor& visit) override;
};

}  // namespace Orvane
