/*
 * Casts boxes through small scenes and checks which collider is hit and how far away. Box builds
 * the targets and CastAhead sweeps a wide, flat box along +z; the last test casts sideways by
 * itself. Distances are measured by how far the cast box travels until the surfaces touch, not
 * from centre to centre.
 */
#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"

using engine::BoxCollider;
using engine::GameObject;
using engine::Physics;
using engine::Quat;
using engine::RaycastHit;
using engine::Vec3;

namespace {

constexpr int kCarLayer = 9;
constexpr int kBikeLayer = 8;

class BoxCastTest : public ::testing::Test {
 protected:
  // Each box is 2 wide, 1 high and 4 long around its position, so one at z 20 spans z 18 to 22.
  // The position is local to the parent, if one is given.
  GameObject* Box(const std::string& name, Vec3 position, int layer, bool trigger = false,
                  GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().localPosition = position;
    go->layer = layer;
    auto* collider = go->AddComponent<BoxCollider>();
    collider->size = {2, 1, 4};
    collider->isTrigger = trigger;
    return go;
  }

  // A car-wide box cast forward along +z from the origin.
  bool CastAhead(RaycastHit& hit, float range, int mask = engine::kAllLayers, const GameObject* ignore = nullptr) {
    // The second vector holds half sizes: the cast box is 2.95 wide, 1 high and 0.2 deep.
    return Physics::BoxCast({0, 0, 0}, {1.475f, 0.5f, 0.1f}, {0, 0, 1}, hit, Quat::Identity(), range, mask, ignore);
  }

  engine::Engine eng;
};

}  // namespace

TEST_F(BoxCastTest, FindsTheNearestColliderWithinRange) {
  Box("Far", {0, 0, 40}, kCarLayer);
  // Built after the far car, so picking the first collider created would give the wrong answer.
  GameObject* nearCar = Box("Near", {0.5f, 0, 20}, kCarLayer);
  RaycastHit hit;
  ASSERT_TRUE(CastAhead(hit, 55));
  EXPECT_EQ(hit.collider->gameObject(), nearCar);
  // The near car's back face is at z 18; the cast box reaches 0.1 ahead of its centre.
  EXPECT_NEAR(hit.distance, 17.9f, 1e-4f);
  // A range of 17 ends short of the 17.9 needed to touch the near car.
  EXPECT_FALSE(CastAhead(hit, 17));
}

TEST_F(BoxCastTest, FiltersByLayerTriggerAndCasterHierarchy) {
  struct Case {
    const char* name;
    int layer;
    bool trigger;
    bool underCaster;
    // One bit per layer: 1 << 9 lets the car layer through and leaves out the bike's bit, 1 << 8.
    // Layer 31 is the top bit of a 32-bit mask.
    int mask;
    bool hits;
  };
  const Case cases[] = {
      {"car on the car layer", kCarLayer, false, false, 1 << kCarLayer, true},
      {"trigger on the car layer", kCarLayer, true, false, 1 << kCarLayer, true},
      {"bike outside the mask", kBikeLayer, false, false, 1 << kCarLayer, false},
      {"the caster's own body", kCarLayer, false, true, 1 << kCarLayer, false},
      {"layer 31 in an all-layers mask", 31, false, false, engine::kAllLayers, true},
  };
  for (const Case& c : cases) {
    // A new engine for each case keeps the previous case's target out of the cast.
    engine::Engine local;
    GameObject* caster = GameObject::Create("Caster");
    Box("Target", {0, 0, 10}, c.layer, c.trigger, c.underCaster ? caster : nullptr);
    RaycastHit hit;
    EXPECT_EQ(CastAhead(hit, 55, c.mask, caster), c.hits) << c.name;
  }
}

TEST_F(BoxCastTest, ABoxOverlappingTheStartIsHitAtDistanceZero) {
  // This box spans x 0 to 2 and z -1.5 to 2.5, so the cast box already overlaps it before moving.
  Box("Beside", {1, 0, 0.5f}, kCarLayer);
  Box("Ahead", {0, 0, 10}, kCarLayer);
  RaycastHit hit;
  ASSERT_TRUE(CastAhead(hit, 55));
  EXPECT_EQ(hit.collider->gameObject()->name(), "Beside");
  EXPECT_EQ(hit.distance, 0.0f);
}

TEST_F(BoxCastTest, SideCastsWithANegativeBoxWidthStillSweep) {
  // A side sensor: a thin, long box swept sideways toward +x.
  Box("Neighbour", {3.5f, 0, 10}, kCarLayer);
  RaycastHit hit;
  // The neighbour's near side is at x 2.5. With the width of -0.1 taken as 0.1, the gap is 2.4,
  // well within the range of 3.8; the same cast toward -x meets nothing.
  EXPECT_TRUE(Physics::BoxCast({0, 0, 0}, {-0.1f, 0.5f, 20}, {1, 0, 0}, hit, Quat::Identity(), 3.8f));
  EXPECT_FALSE(Physics::BoxCast({0, 0, 0}, {-0.1f, 0.5f, 20}, {-1, 0, 0}, hit, Quat::Identity(), 3.8f));
}
