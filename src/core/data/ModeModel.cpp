/*
 * Answers unlock and lookup questions from a mode's own level list, leaving campaign levels out.
 */
#include "core/data/ModeModel.h"

#include <algorithm>

#include "core/data/LevelLookup.h"

namespace Orvane {

bool ModeModel::IsUnlock() const { return Unlock || std::ranges::any_of(levels, &LevelModel::Unlock); }

LevelModel* ModeModel::GetLevel(int32_t levelId) { return FindLevel(levels, levelId); }

const LevelModel* ModeModel::GetLevel(int32_t levelId) const {
  // The mutable overload only searches, so casting const away changes nothing.
  return const_cast<ModeModel*>(this)->GetLevel(levelId);
}

}  // namespace Orvane
