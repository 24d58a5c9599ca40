/*
 * Renumbers the pick-up entries in place through the shared numbering helper.
 */
#include "core/data/ItemEndlessData.h"

#include "core/data/Numbering.h"

namespace Orvane {

void ItemEndlessData::ForceData() { NumberFromOne(ListItem, &ItemEndlessModel::Id); }

}  // namespace Orvane
