/*
 * Answers questions about a campaign's levels by searching its levels list.
 */
#include "core/data/CampaignModel.h"

#include <algorithm>

#include "core/data/LevelLookup.h"

namespace Orvane {

bool CampaignModel::IsUnlock() const { return std::ranges::any_of(levels, &LevelModel::Unlock); }

LevelModel* CampaignModel::GetLevel(int32_t levelId) { return FindLevel(levels, levelId); }

const LevelModel* CampaignModel::GetLevel(int32_t levelId) const {
  // Shares the mutable lookup; the result goes back out as const.
  return const_cast<CampaignModel*>(this)->GetLevel(levelId);
}

}  // namespace Orvane
