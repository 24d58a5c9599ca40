/*
 * Fixes the pooled type to Bullet for the inherited return logic.
 */
#pragma once
#include "core/pool/Bullet.h"
#include "core/pool/Despawner.h"

namespace Orvane {

class BulletDespawner : public engine::ComponentOf<BulletDespawner, Despawner<Bullet>> {};

}  // namespace Orvane
