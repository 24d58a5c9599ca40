#pragma once
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ride/progression/ITopBar.h"

namespace Orvane {

// The top bar of the garage screens: cash (as gold coins) and gold (as gems), the player's level
// with its progress and name, and the shop, profile and settings buttons. The currency and
// player-level managers refresh it after every change. Its back button, shown by the earlier
// garage, steps back through the earlier screens by the menu state.
class UITop : public engine::ComponentOf<UITop, PopupBase>, public ITopBar {
 public:
  static constexpr const char* kLayout = "UITop";
  bool IsTopBar() const override { return true; }
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::Button> btnBack, btnShop, btnShop2, btnProfile, btnSettings;
  engine::Ref<engine::Text> txtCash, txtGold, txtPlayerLv, txtPlayerName;
  engine::Ref<engine::Image> imgPlayerAvt, imgplayerLvFill;

  void Awake() override;
  void UpdateCurrency() override;
  void UpdatePlayerInfo() override { UpdateInfo(); }
  void UpdateInfo();
  void OnProfile();
  void OnSettings();
  void OnBack();
  void ShowBtnBack(bool show);
  void ShowBtnShop(bool show);
  void ActiceAllButtons(bool interactable);

 protected:
  void SetupButtons() override;
  void ShowStart() override;
};

}  // namespace Orvane
