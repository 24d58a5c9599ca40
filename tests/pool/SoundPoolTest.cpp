/*
 * Takes a pooled sound through a whole cycle: copied from a template, timed by its clip, switched
 * off and handed out again. The fixture builds a controller hierarchy, because the spawner's Reset
 * looks there for the object that holds new players.
 */
#include <gtest/gtest.h>

#include "core/pool/SoundCtr.h"
#include "core/pool/SoundDespawner.h"
#include "core/pool/SoundSpawner.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;

namespace {

class SoundPoolTest : public ::testing::Test {
 protected:
  SoundPoolTest() {
    eng.scenes().Register("Main", [this](engine::Scene&) {
      GameObject* controller = GameObject::Create("SoundController");
      // Must be created before CrashPool, since Reset takes the controller's first child as the
      // holder.
      GameObject::Create("Pools", controller);
      spawner = GameObject::Create("CrashPool", controller)->AddComponent<SoundSpawner>();
    });
    // Loading runs the builder above, which sets spawner; Reset cannot be called earlier.
    eng.scenes().LoadScene("Main");
    spawner->Reset();

    sound = GameObject::CreateDetached("Crash");
    auto* source = sound->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClip::Make("crash", 1.2f));
    player = sound->AddComponent<SoundCtr>();
    auto* despawner = sound->AddComponent<SoundDespawner>();
    despawner->parent = player;
    despawner->spawner = spawner;
  }

  engine::Engine eng;
  SoundSpawner* spawner = nullptr;
  std::unique_ptr<GameObject> sound;
  SoundCtr* player = nullptr;
};

TEST_F(SoundPoolTest, ResetPutsNewPlayersUnderTheControllersFirstChild) {
  ASSERT_TRUE(spawner->PoolHolder);
  EXPECT_EQ(spawner->PoolHolder->name(), "Pools");
}

TEST_F(SoundPoolTest, SoundReturnsToItsPoolATenthOfASecondAfterItsClip) {
  SoundCtr* playing = spawner->Spawn(player, std::nullopt);
  playing->SetVolume(0.5f);
  EXPECT_FLOAT_EQ(playing->GetComponent<engine::AudioSource>()->volume(), 0.5f);
  auto* despawner = playing->GetComponent<SoundDespawner>();
  despawner->SetLifeTime();
  EXPECT_FLOAT_EQ(despawner->lifeTime, 1.2f);

  // The clip lasts 1.2 seconds and the return comes 0.1 later, at 1.3, so the checks at 1.25 and
  // 1.35 fall on either side.
  eng.RunFor(1.25f);
  EXPECT_TRUE(playing->gameObject()->activeSelf());
  eng.RunFor(0.1f);
  EXPECT_FALSE(playing->gameObject()->activeSelf());
  EXPECT_EQ(spawner->Spawn(player, std::nullopt), playing);
}

}  // namespace
