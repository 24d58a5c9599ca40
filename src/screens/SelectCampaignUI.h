/*
 * Declares the campaign picker, which passes the current campaign to its cards on each showing and
 * leads on to the level list or back to the mode choice.
 */
#pragma once
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"

namespace Orvane {

class ItemSelectCampaign;

// The career campaigns: each card shows its progress or its requirement.
class SelectCampaignUI : public engine::ComponentOf<SelectCampaignUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "SelectCampaignUI";
  void BindParts(const ScreenParts& parts) override;

  std::vector<engine::Ref<ItemSelectCampaign>> itemSelectCampaign;
  engine::Ref<engine::Button> btnBack;
  // Stays 1 until a showing finds a current mode.
  int curretCampaign = 1;

  void InitData();
  void AnimShowBtn();
  void OnSelectCampaignMode(int campaignMode);
  void OnBack();

 protected:
  void SetupButtons() override;
  void ShowStart() override;
};

}  // namespace Orvane
