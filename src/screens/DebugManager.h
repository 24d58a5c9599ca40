#pragma once
#include "core/pool/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"

#ifndef ORVANE_DEVELOPER_PANEL
#define ORVANE_DEVELOPER_PANEL 0
#endif

namespace Orvane {

class PlayerModel;
class ScreenParts;

// The developer panel, in developer builds only (the ORVANE_DEVELOPER_PANEL build option): its admin
// part shows while the data manager's DebugMode is set, and adds cash, picks the current level and
// unlocks everything. Every action but the debug-mode switch needs both the build and DebugMode.
class DebugManager : public Singleton<DebugManager> {
 public:
  static constexpr const char* kLayout = "DebugManager";
  static constexpr bool kDeveloperBuild = ORVANE_DEVELOPER_PANEL != 0;
  static constexpr int kCashStep = 10000;

  engine::Ref<engine::Dropdown> ddLevel;
  engine::Ref<engine::GameObject> GameAdmin;
  engine::Event<> OnAddCurrency;
  engine::Event<> OnSelectLevel;
  PlayerModel* player = nullptr;
  bool isDebug = false;
  // Whether this build carries the panel; only tests set it otherwise.
  bool developerBuild = kDeveloperBuild;

  void BindParts(const ScreenParts& parts);
  void OnEnable() override;

  void SetDebugMode();
  void ChangeDebugMode();
  void OnCurrency();
  void OnLevel();
  void UnlockAll();

  void Refs(engine::RefVisitor& visit) override;

 private:
  // The build carries the panel and the data manager is in debug mode.
  bool ActionsAllowed() const;
};

}  // namespace Orvane
