/*
 * Renumbers avatars by position, so reordering the list changes their ids.
 */
#include "core/data/AvatarData.h"

#include "core/data/Numbering.h"

namespace Orvane {

void AvatarData::ForceData() { NumberFromOne(listAvt, &AvatarModel::id); }

}  // namespace Orvane
