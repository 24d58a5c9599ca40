#pragma once
#include "engine/core/Component.h"

namespace Orvane {

// The base of components whose objects live in a pool.
class PoolObject : public engine::Component {};

}  // namespace Orvane
