/*
 * Checks the music manager's track selection, volume fades and link to the player's record.
 * Choosing a track and playing it are separate calls, so most tests call them in different orders
 * and compare what the recording output heard.
 */
#include "SoundFixture.h"
#include "core/audio/MusicManager.h"

using State = engine::RecordingAudioOutput::State;

namespace {

class MusicManagerTest : public SoundFixture {
 protected:
  MusicManager* MakeMusic() {
    engine::BuildScope scope;
    auto* object = engine::GameObject::Create("MusicManager");
    auto* source = object->AddComponent<engine::AudioSource>();
    source->playOnAwake = false;
    source->SetLoop(true);
    auto* manager = object->AddComponent<MusicManager>();
    manager->music = source;
    manager->musicMain = engine::AudioClip::Make("menu", 30);
    manager->musicPlay = engine::AudioClip::Make("ride", 40);
    return manager;
  }
};

TEST_F(MusicManagerTest, StartsAtThePlayersSoundVolumeAtOnce) {
  // The music follows the player's sound setting here, not the music one.
  player().sound = 0;
  MusicManager* manager = MakeMusic();
  eng.Step(1.0f / 60);
  EXPECT_EQ(manager->music->volume(), 0.0f);
}

TEST_F(MusicManagerTest, ANewTrackIsHeardOnlyAfterStopAndPlay) {
  MusicManager* manager = MakeMusic();
  manager->SetMusic(BG_MUSIC::MAIN);
  manager->PlayMusic(true);
  manager->SetMusic(BG_MUSIC::INGAME);
  // The source is already playing, so this call neither restarts it nor picks up the new clip:
  // \"menu\" stays with a play count of 1.
  manager->PlayMusic(true);
  EXPECT_EQ(Heard(manager->music.Get()).clip, "menu");
  EXPECT_EQ(Heard(manager->music.Get()).playCount, 1);

  manager->PlayMusic(false);
  EXPECT_EQ(Heard(manager->music.Get()).state, State::Stopped);
  manager->PlayMusic(true);
  EXPECT_EQ(Heard(manager->music.Get()).clip, "ride");
  EXPECT_EQ(Heard(manager->music.Get()).state, State::Playing);
}

TEST_F(MusicManagerTest, AnUnknownTrackKeepsTheSelectedClip) {
  MusicManager* manager = MakeMusic();
  manager->SetMusic(BG_MUSIC::INGAME);
  // No track has the value 7, so the earlier choice of \"ride\" must survive.
  manager->SetMusic(static_cast<BG_MUSIC>(7));
  manager->PlayMusic(true);
  EXPECT_EQ(Heard(manager->music.Get()).clip, "ride");
}

TEST_F(MusicManagerTest, VolumeFadesOverTheDurationAndANewFadeReplacesTheOld) {
  MusicManager* manager = MakeMusic();
  eng.Step(1.0f / 60);
  manager->SetVolume(0, 1);
  eng.RunFor(0.5f);
  float halfway = manager->music->volume();
  EXPECT_GT(halfway, 0.0f);
  EXPECT_LT(halfway, 1.0f);

  // A duration of 0 applies the volume within the call, with no frame needed. The old fade had
  // half a second left, so running a whole second would show it if it still pulled the volume
  // towards 0.
  manager->SetVolume(1, 0);
  EXPECT_EQ(manager->music->volume(), 1.0f);
  eng.RunFor(1.0f);
  EXPECT_EQ(manager->music->volume(), 1.0f) << "the killed fade must not go on";
}

TEST_F(MusicManagerTest, PlayerSoundWritesTheRecord) {
  // Setter and getter are static and work without a manager in the scene; the value lives in the
  // data manager's record.
  MusicManager::SetPlayerSound(0);
  EXPECT_EQ(player().sound, 0.0f);
  EXPECT_EQ(MusicManager::PlayerSound(), 0.0f);
}

}  // namespace
