/*
 * Advances the bullet on each update by speed times the frame's delta time, whatever the frame
 * rate.
 */
#include "core/pool/Bullet.h"

#include "core/pool/BulletDespawner.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace Orvane {

void Bullet::Update() { transform().Translate(engine::Vec3::Forward() * (speed * engine::Time::deltaTime())); }

void Bullet::Refs(engine::RefVisitor& visit) { visit(despawn); }

}  // namespace Orvane
