/*
 * Moves boxes in and out of contact and checks which objects hear about it. Every box carries a
 * ContactLog that writes to the fixture's one shared list, so an ordinary new contact adds two
 * entries, one from each side. Contacts are found during a fixed step, so a change to a box shows
 * only after the next FixedStep. Tests clear the list to count just the contacts that follow.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerHandler.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::Vec3;

namespace {

// Records every contact its object hears, as "self>other".
struct ContactLog : engine::ComponentOf<ContactLog>, engine::TriggerHandler {
  // Has to be set before the first contact, because the handler uses it unchecked; Box does so.
  std::vector<std::string>* log = nullptr;
  // Optional; it runs after the contact is recorded, so a handler that switches objects off still
  // leaves its entry.
  std::function<void(BoxCollider&)> onContact;
  void OnTriggerEnter(BoxCollider& other) override {
    log->push_back(gameObject()->name() + ">" + other.gameObject()->name());
    if (onContact) onContact(other);
  }
};

class TriggerContactTest : public ::testing::Test {
 protected:
  GameObject* Box(const std::string& name, Vec3 position, bool trigger, Vec3 size = {1, 1, 1}) {
    GameObject* go = GameObject::Create(name);
    go->transform().localPosition = position;
    auto* collider = go->AddComponent<BoxCollider>();
    collider->size = size;
    collider->isTrigger = trigger;
    go->AddComponent<ContactLog>()->log = &log;
    return go;
  }
  void FixedStep() { eng.Step(0.02f); }

  engine::Engine eng;
  std::vector<std::string> log;
};

}  // namespace

TEST_F(TriggerContactTest, ANewPairIsReportedOnceToBothObjects) {
  Box("Bike", {0, 0, 0}, true);
  GameObject* car = Box("Car", {0, 0, 3}, false);
  FixedStep();
  EXPECT_TRUE(log.empty());

  car->transform().localPosition = {0, 0, 0.5f};
  FixedStep();
  FixedStep();
  // Sorted because the order in which the two sides are told does not matter here. The second step
  // above adds nothing: a pair that stays together is reported once.
  std::sort(log.begin(), log.end());
  EXPECT_EQ(log, (std::vector<std::string>{"Bike>Car", "Car>Bike"}));

  // Apart and together again: a new contact.
  log.clear();
  car->transform().localPosition = {0, 0, 5};
  // This step has to see the boxes apart. Without it the pair would never have ended, and coming
  // back would not count as new.
  FixedStep();
  car->transform().localPosition = {0, 0, 0};
  FixedStep();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TriggerContactTest, TwoSolidBoxesReportNothing) {
  Box("A", {0, 0, 0}, false);
  Box("B", {0, 0, 0.5f}, false);
  FixedStep();
  EXPECT_TRUE(log.empty());
}

TEST_F(TriggerContactTest, AnInactiveColliderLeavesSilentlyAndComesBackAsANewContact) {
  Box("Bike", {0, 0, 0}, true);
  GameObject* car = Box("Car", {0, 0, 0.5f}, false);
  FixedStep();
  log.clear();

  car->SetActive(false);
  FixedStep();
  EXPECT_TRUE(log.empty());
  car->SetActive(true);
  FixedStep();
  // Switching the car off ended the contact, so both sides are told again although neither box has
  // moved.
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TriggerContactTest, AHandlerThatSwitchesOffTheOtherSideStopsItsDelivery) {
  GameObject* marker = Box("Marker", {0, 0, 0}, true);
  Box("Bike", {0, 0, 0.5f}, true);
  for (auto* handler : marker->GetComponents<ContactLog>()) {
    handler->onContact = [marker](BoxCollider&) { marker->SetActive(false); };
  }
  FixedStep();
  // The marker is told first and switches itself off, so the bike's call for the same pair is
  // dropped. Had the bike been told first, there would be two entries.
  EXPECT_EQ(log.size(), 1u);
}

TEST_F(TriggerContactTest, RotatedAndScaledBoxesUseTheirWorldExtent) {
  // A long box along x, turned a quarter about y, reaches along z instead.
  GameObject* bar = Box("Bar", {0, 0, 0}, true, {8, 1, 1});
  // The near face is at z 3. The bar reaches only z 0.5 as built, but z 4 once turned.
  Box("Ahead", {0, 0, 3.5f}, false);
  FixedStep();
  EXPECT_TRUE(log.empty());
  bar->transform().localRotation = engine::Quat::Euler(0, 90, 0);
  FixedStep();
  EXPECT_EQ(log.size(), 2u);

  // This box ends at x 10.5 and its neighbour begins at 11.3. Scaled by 3 it ends at 11.5, and
  // they overlap.
  GameObject* small = Box("Small", {10, 0, 0}, true);
  Box("Near", {11.8f, 0, 0}, false);
  log.clear();
  FixedStep();
  // The bar and the box ahead still overlap, and an old contact must not be reported again.
  EXPECT_TRUE(log.empty());
  small->transform().localScale = {3, 1, 1};
  FixedStep();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(TriggerContactTest, ADestroyedColliderLeavesTheWorld) {
  Box("Bike", {0, 0, 0}, true);
  GameObject* car = Box("Car", {0, 0, 0.5f}, false);
  FixedStep();
  GameObject::Destroy(car);
  FixedStep();
  FixedStep();
  // Only the bike's collider is left: destroying the car must also take its collider out of the
  // physics world.
  EXPECT_EQ(eng.Get<engine::PhysicsWorld>().colliderCount(), 1u);
}
