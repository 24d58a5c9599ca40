/*
 * Exercises the bullet pool inside a live engine: a spawner copies a template when its queue is
 * empty, takes bullets back and hands them out again, oldest first. The fixture wires spawner,
 * holder and template together, and the tests then drive Spawn and Despawn directly, through the
 * despawner's timed routine or through a Gun. Where an object is destroyed, the engine is stepped
 * before the result is checked.
 */
#include <gtest/gtest.h>

#include "core/pool/Bullet.h"
#include "core/pool/BulletDespawner.h"
#include "core/pool/BulletSpawner.h"
#include "core/pool/Gun.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;
using Orvane::Bullet;
using Orvane::BulletDespawner;
using Orvane::BulletSpawner;

namespace {

// A spawner with a holder and a bullet template whose despawner points back at the spawner.
class PoolTest : public ::testing::Test {
 protected:
  PoolTest() {
    eng.scenes().Register("Main", [](engine::Scene&) {});
    eng.scenes().LoadScene("Main");
    spawner = GameObject::Create("Spawner")->AddComponent<BulletSpawner>();
    holder = GameObject::Create("Holder");
    spawner->PoolHolder = holder;

    // The template is owned by the fixture; bullet and despawner are plain pointers into it and
    // die with it.
    templateObject = GameObject::CreateDetached("Bullet");
    bullet = templateObject->AddComponent<Bullet>();
    auto* despawner = templateObject->AddComponent<BulletDespawner>();
    // These references point at the template's own components; in a copy they must point at the
    // copy's, or a timed despawn would act on the template.
    despawner->parent = bullet;
    despawner->spawner = spawner;
    bullet->despawn = despawner;
  }

  Bullet* SpawnAt(engine::Vec3 position) { return spawner->Spawn(bullet, position); }

  // Declared first, so it is destroyed last, after the template.
  engine::Engine eng;
  BulletSpawner* spawner = nullptr;
  GameObject* holder = nullptr;
  std::unique_ptr<GameObject> templateObject;
  Bullet* bullet = nullptr;
};

TEST_F(PoolTest, EmptyPoolMakesAnActiveCopyUnderTheHolder) {
  Bullet* made = SpawnAt({1, 2, 3});
  ASSERT_NE(made, nullptr);
  EXPECT_NE(made, bullet);
  EXPECT_EQ(made->gameObject()->parent(), holder);
  EXPECT_TRUE(made->gameObject()->activeInHierarchy());
  EXPECT_EQ(made->transform().position(), (engine::Vec3{1, 2, 3}));
}

TEST_F(PoolTest, DespawnedObjectsAreReusedFirstInFirstOut) {
  Bullet* first = SpawnAt({});
  Bullet* second = SpawnAt({});
  spawner->Despawn(first);
  spawner->Despawn(second);
  EXPECT_FALSE(first->gameObject()->activeSelf());

  Bullet* reused = SpawnAt({5, 0, 0});
  EXPECT_EQ(reused, first);
  EXPECT_TRUE(reused->gameObject()->activeSelf());
  EXPECT_EQ(reused->transform().position(), (engine::Vec3{5, 0, 0}));
  EXPECT_EQ(SpawnAt({}), second);
  // Four spawns but two children: the last two calls reused bullets instead of copying.
  EXPECT_EQ(holder->childCount(), 2u);
}

TEST_F(PoolTest, DespawningTwiceKeepsOneEntry) {
  Bullet* made = SpawnAt({});
  spawner->Despawn(made);
  // A second queue entry would let two later spawns return the same bullet, which the last two
  // checks would catch.
  spawner->Despawn(made);
  EXPECT_EQ(spawner->inPoolObject.size(), 1u);
  EXPECT_EQ(SpawnAt({}), made);
  EXPECT_NE(SpawnAt({}), made);
}

TEST_F(PoolTest, PooledObjectDestroyedElsewhereIsNotHandedOut) {
  Bullet* made = SpawnAt({});
  spawner->Despawn(made);
  // The bullet dies behind the spawner's back while pooled. After the step made may dangle, so
  // only next is examined.
  GameObject::Destroy(made->gameObject());
  eng.Step(1.0f / 60);
  Bullet* next = SpawnAt({});
  ASSERT_NE(next, nullptr);
  EXPECT_TRUE(next->gameObject()->activeSelf());
}

TEST_F(PoolTest, CopiedDespawnerReturnsItsOwnCopyAfterItsTime) {
  Bullet* made = SpawnAt({});
  auto* despawner = made->GetComponent<BulletDespawner>();
  ASSERT_EQ(despawner->parent.Get(), made);
  EXPECT_EQ(made->despawn.Get(), despawner);

  despawner->StartRoutine(despawner->Despawn(0.5f));
  // The delay is 0.5 seconds: still active at 0.4, back in the pool at 0.6.
  eng.RunFor(0.4f);
  EXPECT_TRUE(made->gameObject()->activeSelf());
  eng.RunFor(0.2f);
  EXPECT_FALSE(made->gameObject()->activeSelf());
  EXPECT_EQ(spawner->inPoolObject.size(), 1u);
}

TEST_F(PoolTest, TransformDespawnDestroysForGood) {
  Bullet* made = SpawnAt({});
  engine::Ref<GameObject> object(made->gameObject());
  // Passing the GameObject instead of the Bullet picks the overload that destroys rather than
  // pools.
  spawner->Despawn(made->gameObject());
  eng.Step(1.0f / 60);
  EXPECT_FALSE(object);
  EXPECT_TRUE(spawner->inPoolObject.empty());
}

TEST_F(PoolTest, GunFiresAPooledBulletAlongTheShootPoint) {
  GameObject* gunTemplate = nullptr;
  {
    engine::BuildScope scene;
    GameObject* shootPoint = GameObject::Create("ShootPoint");
    shootPoint->transform().localPosition = {0, 1, 0};
    // A quarter turn about y swings the forward axis from z to x, so the shot must gain about 10
    // on x in one second and nothing on z.
    shootPoint->transform().SetLocalEulerAngles({0, 90, 0});
    gunTemplate = GameObject::Create("BulletTemplate");
    auto* gun = GameObject::Create("Gun")->AddComponent<Orvane::Gun>();
    gun->bulletSpawner = spawner;
    gun->bullet = gunTemplate->AddComponent<Bullet>();
    gun->shootPoint = shootPoint;
  }
  EXPECT_FALSE(gunTemplate->activeSelf());

  eng.input().PressKey("Q");
  eng.Step(1.0f / 60);
  ASSERT_EQ(holder->childCount(), 1u);
  GameObject* shot = holder->GetChild(0);
  engine::Vec3 start = shot->transform().position();
  eng.RunFor(1.0f);
  engine::Vec3 travelled = shot->transform().position() - start;
  EXPECT_NEAR(travelled.x, 10.0f, 0.5f);
  EXPECT_NEAR(travelled.z, 0.0f, 1e-3f);
}

}  // namespace
