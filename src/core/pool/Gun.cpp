/*
 * Each press of Q takes a bullet from the pool at the shoot point's position and then turns it to
 * match.
 */
#include "core/pool/Gun.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace Orvane {

void Gun::Awake() {
  if (bullet) bullet->gameObject()->SetActive(false);
}

void Gun::Update() {
  if (engine::Engine::Current().input().GetKeyDown("Q")) Shooting();
}

void Gun::Shooting() {
  if (!bulletSpawner || !bullet || !shootPoint) return;
  const engine::Transform& from = shootPoint->transform();
  Bullet* shot = bulletSpawner->Spawn(bullet.Get(), from.position());
  // Spawn sets only the position, so a reused bullet needs its rotation set on each shot.
  if (shot) shot->transform().SetRotation(from.rotation());
}

void Gun::Refs(engine::RefVisitor& visit) {
  visit(bulletSpawner);
  visit(bullet);
  visit(shootPoint);
}

}  // namespace Orvane
