#pragma once
#include "core/ui/PopupBase.h"

namespace Orvane {

// The level selection screen of a campaign.
class SelectLevelCampaignUI : public engine::ComponentOf<SelectLevelCampaignUI, PopupBase> {};

}  // namespace Orvane
