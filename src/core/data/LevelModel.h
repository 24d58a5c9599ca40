/*
 * Gives levels their own type name, adding nothing to the base.
 */
#pragma once
#include "core/data/LevelModelBase.h"

namespace Orvane {

struct LevelModel : LevelModelBase {};

}  // namespace Orvane
