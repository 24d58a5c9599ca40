/*
 * Gives the generic pool a concrete component type holding Bullet objects.
 */
#pragma once
#include "core/pool/Bullet.h"
#include "core/pool/Spawner.h"

namespace Orvane {

class BulletSpawner : public engine::ComponentOf<BulletSpawner, Spawner<Bullet>> {};

}  // namespace Orvane
