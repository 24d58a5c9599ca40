/*
 * Checks that a sound id leads to its own pool and template, and that finished players go back for
 * reuse. The controller is built over a small tree whose pools and templates are matched to ids by
 * their order. Playing an id puts a player under the holder, so the tests count the holder's
 * children to see how many players were made.
 */
#include "SoundFixture.h"
#include "core/audio/SoundController.h"
#include "core/pool/SoundDespawner.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

using engine::GameObject;

namespace {

// A controller with pools and templates for the first `count` sound ids, as the main scene holds.
class SoundControllerTest : public SoundFixture {
 protected:
  SoundController* MakeController(int count) {
    engine::BuildScope scope;
    GameObject* root = GameObject::Create("SoundController");
    GameObject* holder = GameObject::Create("Holder", root);
    GameObject* pools = GameObject::Create("Spawners", root);
    GameObject* templates = GameObject::Create("Templates", root);
    // The templates sit under an inactive parent, so they are not active in the scene themselves.
    templates->SetActive(false);
    for (int i = 0; i < count; ++i) {
      // Pool i and template i are added in the same pass, which keeps both lists in id order. The
      // pools share one holder, so its child count covers the players of every id.
      GameObject::Create("Pool", pools)->AddComponent<SoundSpawner>()->PoolHolder = holder;
      GameObject* sound = GameObject::Create("Sound", templates);
      auto* source = sound->AddComponent<engine::AudioSource>();
      source->SetClip(engine::AudioClip::Make("sound" + std::to_string(i), 0.5f));
      sound->AddComponent<SoundCtr>();
      sound->AddComponent<SoundDespawner>();
    }
    auto* controller = root->AddComponent<SoundController>();
    controller->SpawnerTrans = pools;
    controller->TemplatesTrans = templates;
    return controller;
  }
};

TEST_F(SoundControllerTest, EachIdPlaysItsOwnTemplateAtTheSoundVolumeAndReturnsToItsPool) {
  player().sound = 0;
  SoundController* controller = MakeController(kSoundCount);
  ASSERT_EQ(controller->Spawners.size(), static_cast<size_t>(kSoundCount));

  controller->PlaySound(Sound::Tack);
  SoundSpawner* pool = controller->Spawners[static_cast<int>(Sound::Tack)].Get();
  GameObject* holder = pool->PoolHolder.Get();
  ASSERT_EQ(holder->childCount(), 1u);
  auto* played = holder->GetChild(0)->GetComponent<engine::AudioSource>();
  EXPECT_EQ(Heard(played).clip, "sound2");
  EXPECT_EQ(Heard(played).volume, 0.0f) << "sound 0 plays silently but still plays";

  // The clip lasts 0.5 s, so after 0.7 s the player must be switched off and back in its pool.
  eng.RunFor(0.7f);
  EXPECT_FALSE(played->gameObject()->activeSelf());
  EXPECT_EQ(pool->inPoolObject.size(), 1u);

  controller->PlaySound(Sound::Tack);
  EXPECT_EQ(holder->childCount(), 1u) << "the returned player is reused";
  EXPECT_TRUE(played->gameObject()->activeSelf());
}

TEST_F(SoundControllerTest, AnIdWithoutAPoolOnlyLogs) {
  // Pools exist for ids 0 to 2 only: Tack is 2 and still plays, while Purchase lies beyond them.
  SoundController* controller = MakeController(3);
  engine::LogCapture log;
  controller->PlaySound(Sound::Tack);
  EXPECT_FALSE(log.Contains("Not enough Spawner / SoundCtr"));
  controller->PlaySound(Sound::Purchase);
  EXPECT_EQ(log.Count("Not enough Spawner / SoundCtr"), 1);
}

TEST_F(SoundControllerTest, ButtonsPresentAtItsCreationClick) {
  // The button has to exist before the controller, which hooks up the buttons it finds when it is
  // created.
  engine::Button* button = GameObject::Create("Button")->AddComponent<engine::Button>();
  SoundController* controller = MakeController(kSoundCount);
  button->onClick.Raise();
  SoundSpawner* clicks = controller->Spawners[static_cast<int>(Sound::CLick)].Get();
  EXPECT_EQ(clicks->PoolHolder->childCount(), 1u);
}

// The global listener and a button's own press effect both ask for the click: one is heard,
// and the next frame's press clicks again.
TEST_F(SoundControllerTest, OnePressClicksOnce) {
  SoundController* controller = MakeController(kSoundCount);
  SoundSpawner* clicks = controller->Spawners[static_cast<int>(Sound::CLick)].Get();
  controller->PlaySound(Sound::CLick);
  controller->PlaySound(Sound::CLick);
  EXPECT_EQ(clicks->PoolHolder->childCount(), 1u);
  eng.Step(1.0f / 60);
  // One frame later the first 0.5 s click is still playing, so this press needs a second player.
  controller->PlaySound(Sound::CLick);
  EXPECT_EQ(clicks->PoolHolder->childCount(), 2u);
}

}  // namespace
