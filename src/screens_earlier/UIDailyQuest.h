#pragma once
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"

namespace Orvane {

class UIDailyQuestItem;
class UIDaillyQuestLogic;

// The earlier daily-quest screen: one row per quest, in quest-list order.
class UIDailyQuest : public engine::ComponentOf<UIDailyQuest, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIDailyQuest";
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::Button> btnClose;
  engine::Ref<engine::GameObject> ListQuest;
  engine::Ref<UIDaillyQuestLogic> questLogic;

  // Row i shows quest i.
  void SetUpUI();
  void OnClose();

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;
  void SetupButtons() override;
};

}  // namespace Orvane
