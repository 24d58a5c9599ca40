#pragma once
#include "core/data/MapModel.h"
#include "core/data/TimeMap.h"
#include "engine/core/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

class UISelectEndless;

// A map row or a time-of-day row of the earlier free-play screen, with its lock, badge and the
// buttons that choose it or offer it for cash.
class UIItemMap : public engine::ComponentOf<UIItemMap> {
 public:
  engine::Ref<engine::Text> Name;
  engine::Ref<engine::Image> Thumb;
  // Child 0: the player-level lock with a text child; child 1: the cash lock whose second child
  // is the price.
  engine::Ref<engine::GameObject> Lock;
  engine::Ref<engine::GameObject> LockBG;
  engine::Ref<engine::GameObject> Choose;
  // Its first child is the text.
  engine::Ref<engine::GameObject> Extra;
  engine::Ref<engine::Button> ButtonSelect;
  engine::Ref<engine::Button> ButtonBuy;
  engine::Ref<UISelectEndless> screen;
  // The row's map, and for a time row the time of that map (IDs; 0: none).
  int mapId = 0;
  int timeId = 0;

  void SetUp(const MapModel& map);
  void SetUp(const MapModel& map, const TimeMap& time);
  void SetExtra(const TimeMap& time);
  void SetLockMap(const MapModel& map);
  void SetLockTime(const TimeMap& time);
  void SetChoose(bool chosen);
  void OnChoose();
  // Hands a locked entry sold for cash to the confirmation popup.
  void OnBuy();

  void Start() override;
  void Refs(engine::RefVisitor& visit) override;

 private:
  void SetLock(bool unlocked, CURRENCY_TYPE unlockType, int price);
};

}  // namespace Orvane
