/*
 * Moves the bodies after each fixed step, then finds the collider pairs that overlap and tells
 * trigger handlers about the new ones. A collider's serial links the parts: non-zero means
 * registered, and two serials form the key by which a pair is recognised from one step to the
 * next. touching_ holds the sorted keys of the last step, so a lasting contact is reported once.
 * BoxCast reads the same collider list but computes its own bounds, so it sees moves made since
 * the last step.
 */
#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/TriggerHandler.h"

namespace engine {

namespace {

// The smaller serial goes in the high half, so (7, 3) and (3, 7) share one key.
uint64_t PairKey(uint32_t a, uint32_t b) {
  if (a > b) std::swap(a, b);
  return (static_cast<uint64_t>(a) << 32) | b;
}

struct Entry {
  Aabb bounds;
  BoxCollider* collider;
};

// The entry and exit distances of a ray through a box, or false when it misses.
bool RayThroughBox(const Vec3& origin, const Vec3& direction, const Aabb& box, float& enter) {
  // Starting at 0 ignores boxes behind the origin, and an origin inside a box enters at distance
  // 0.
  float tMin = 0;
  float tMax = std::numeric_limits<float>::infinity();
  const float o[3] = {origin.x, origin.y, origin.z};
  const float d[3] = {direction.x, direction.y, direction.z};
  const float lo[3] = {box.min.x, box.min.y, box.min.z};
  const float hi[3] = {box.max.x, box.max.y, box.max.z};
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to this pair of faces hits only if it already lies between them; dividing by
    // its direction would blow up.
    if (std::fabs(d[axis]) < 1e-8f) {
      if (o[axis] < lo[axis] || o[axis] > hi[axis]) return false;
      continue;
    }
    float t1 = (lo[axis] - o[axis]) / d[axis];
    float t2 = (hi[axis] - o[axis]) / d[axis];
    if (t1 > t2) std::swap(t1, t2);
    tMin = std::max(tMin, t1);
    tMax = std::min(tMax, t2);
    // The ray leaves one axis range before it enters another, so it misses.
    if (tMin > tMax) return false;
  }
  enter = tMin;
  return true;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(engine) {
  hookId_ = engine_.AddHook(FramePhase::AfterFixedStep, [this] { Step(engine_.time().fixedDeltaTime); });
}

PhysicsWorld::~PhysicsWorld() {
  engine_.RemoveHook(hookId_);
  // Colliders may outlive the world, and serial 0 marks them as unregistered.
  for (BoxCollider* collider : colliders_) collider->EngineSetSerial(0);
}

void PhysicsWorld::Add(BoxCollider* collider) {
  if (collider->serial() != 0) return;
  // A fresh serial on each join means old pair keys no longer match, so a collider that is
  // switched off and on again reports its contacts anew.
  collider->EngineSetSerial(nextSerial_++);
  colliders_.push_back(collider);
}

// A collider that leaves is forgotten silently: its pairs simply stop being touching.
void PhysicsWorld::Remove(BoxCollider* collider) {
  if (collider->serial() == 0) return;
  collider->EngineSetSerial(0);
  std::erase(colliders_, collider);
}

void PhysicsWorld::AddBody(Rigidbody* body) {
  if (std::find(bodies_.begin(), bodies_.end(), body) == bodies_.end()) bodies_.push_back(body);
}

void PhysicsWorld::RemoveBody(Rigidbody* body) { std::erase(bodies_, body); }

void PhysicsWorld::Step(float dt) {
  // Bodies move first, so that contacts are judged at their new positions.
  for (size_t i = 0; i < bodies_.size(); ++i) bodies_[i]->Integrate(dt, gravity);
  FindContacts();
}

void PhysicsWorld::FindContacts() {
  std::vector<Entry> entries;
  entries.reserve(colliders_.size());
  for (BoxCollider* collider : colliders_) entries.push_back({collider->WorldBounds(), collider});
  // Sorting by near z lets the inner loop stop early: a box spanning z 0 to 2 needs no test
  // against one starting at 3, or against those after it.
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return a.bounds.min.z < b.bounds.min.z; });

  std::vector<uint64_t> touching;
  std::vector<std::pair<Ref<BoxCollider>, Ref<BoxCollider>>> started;
  for (size_t i = 0; i < entries.size(); ++i) {
    const Entry& a = entries[i];
    for (size_t j = i + 1; j < entries.size() && entries[j].bounds.min.z <= a.bounds.max.z; ++j) {
      const Entry& b = entries[j];
      // Two solid colliders produce no event; at least one side must be a trigger.
      if (!a.collider->isTrigger && !b.collider->isTrigger) continue;
      if (!a.bounds.Intersects(b.bounds)) continue;
      uint64_t key = PairKey(a.collider->serial(), b.collider->serial());
      touching.push_back(key);
      // The binary search depends on touching_ having been sorted in the previous step.
      if (!std::binary_search(touching_.begin(), touching_.end(), key)) {
        // Events wait until the search is over, because handlers may add or remove colliders while
        // colliders_ and the raw pointers in entries are still in use.
        started.emplace_back(a.collider, b.collider);
      }
    }
  }
  std::sort(touching.begin(), touching.end());
  touching_ = std::move(touching);

  for (auto& [first, second] : started) {
    // A handler may have switched off or destroyed either side of a later pair.
    if (first && second && first->serial() != 0 && second->serial() != 0) Deliver(*first, *second);
    // Checked again because the first delivery may have removed either side.
    if (first && second && first->serial() != 0 && second->serial() != 0) Deliver(*second, *first);
  }
}

void PhysicsWorld::Deliver(BoxCollider& self, BoxCollider& other) {
  for (TriggerHandler* handler : self.gameObject()->GetComponents<TriggerHandler>()) {
    // TriggerHandler is an interface beside Component, so a cross cast is needed to reach the
    // enabled state.
    auto* component = dynamic_cast<Component*>(handler);
    if (!component || !component->isActiveAndEnabled()) continue;
    Guarded({"OnTriggerEnter", self.gameObject()}, [handler, &other] { handler->OnTriggerEnter(other); });
  }
}

// On a miss, hit is left untouched. Triggers count as hits just like solid colliders.
bool PhysicsWorld::BoxCast(const Vec3& center, const Vec3& halfExtents, const Vec3& direction, RaycastHit& hit,
                           const Quat& orientation, float maxDistance, int layerMask,
                           const GameObject* ignore) const {
  Vec3 dir = direction.Normalized();
  // The turned box is replaced by its world-aligned bounds, built as in BoxCollider::WorldBounds.
  Vec3 ax = orientation * Vec3{std::fabs(halfExtents.x), 0, 0};
  Vec3 ay = orientation * Vec3{0, std::fabs(halfExtents.y), 0};
  Vec3 az = orientation * Vec3{0, 0, std::fabs(halfExtents.z)};
  Vec3 extent{std::fabs(ax.x) + std::fabs(ay.x) + std::fabs(az.x), std::fabs(ax.y) + std::fabs(ay.y) + std::fabs(az.y),
              std::fabs(ax.z) + std::fabs(ay.z) + std::fabs(az.z)};

  bool found = false;
  float nearest = maxDistance;
  for (BoxCollider* collider : colliders_) {
    // Bit n of the mask admits layer n: a mask of 5 admits layers 0 and 2.
    if (((static_cast<unsigned>(layerMask) >> collider->layer()) & 1u) == 0) continue;
    const GameObject* object = collider->gameObject();
    // Skipping the children too keeps a caster from hitting its own parts.
    if (ignore && (object == ignore || object->IsChildOf(ignore))) continue;
    // Sweeping the box equals sweeping its centre through the collider grown by the box.
    Aabb grown = collider->WorldBounds();
    // A collider from z 5 to 6 and an extent of 0.5 give 4.5 to 6.5, so a cast along z from 0 hits
    // at 4.5.
    grown.min -= extent;
    grown.max += extent;
    float distance = 0;
    if (!RayThroughBox(center, dir, grown, distance) || distance > nearest) continue;
    // On a tie the collider that joined earlier wins; testing found first still lets a hit at
    // exactly maxDistance count.
    if (found && distance == nearest) continue;
    found = true;
    nearest = distance;
    hit.collider = collider;
    hit.distance = distance;
    // This is the centre of the moving box at the hit, not a point on the collider's surface.
    hit.point = center + dir * distance;
  }
  return found;
}

}  // namespace engine
