/*
 * Checks which clips, states and volumes the audio controller and a separate sound effect send to
 * the recording output. The tests set the player's volumes first, build the controller, step one
 * frame so that it can start, and then call it. What was heard is looked up by source, which keeps
 * music and effects apart.
 */
#include "SoundFixture.h"
#include "core/audio/AudioController.h"
#include "core/audio/SoundFx.h"

using State = engine::RecordingAudioOutput::State;

namespace {

class AudioControllerTest : public SoundFixture {
 protected:
  // The fields are filled in while the build scope is open; it closes on return, when the
  // controller is complete.
  Orvane::AudioController* MakeController(bool autoPlay) {
    engine::BuildScope scope;
    auto* controller = engine::GameObject::Create("AudioController")->AddComponent<Orvane::AudioController>();
    controller->AutoPlayMusic = autoPlay;
    controller->background = engine::AudioClip::Make("background", 60);
    controller->click = engine::AudioClip::Make("click", 0.2f);
    return controller;
  }
};

TEST_F(AudioControllerTest, AutoPlayStartsTheBackgroundAtHalfTheMusicVolume) {
  player().music = 1;
  Orvane::AudioController* controller = MakeController(true);
  eng.Step(1.0f / 60);
  const auto& music = Heard(controller->MusicSource.Get());
  EXPECT_EQ(music.clip, "background");
  EXPECT_TRUE(music.loop);
  // The player's music volume of 1 gives 1 * 0.5 = 0.5.
  EXPECT_EQ(music.volume, 0.5f);
}

TEST_F(AudioControllerTest, PauseAndResumeFollowThePlayersVolumes) {
  player().sound = 1;
  player().music = 0;
  Orvane::AudioController* controller = MakeController(false);
  eng.Step(1.0f / 60);
  controller->BackGround();
  controller->Click();

  // The argument decides whether the music pauses too. Effects are paused and also muted in either
  // case.
  controller->PauseAllSound(false);
  EXPECT_EQ(Heard(controller->EffectsSource.Get()).state, State::Paused);
  EXPECT_EQ(Heard(controller->EffectsSource.Get()).volume, 0.0f);
  EXPECT_EQ(Heard(controller->MusicSource.Get()).state, State::Playing) << "music goes on without bg";

  controller->PauseAllSound(true);
  EXPECT_EQ(Heard(controller->MusicSource.Get()).state, State::Paused);

  // Resuming takes both volumes from the player again: effects return to 1, while the music plays
  // on at 0, silent but not paused.
  controller->ResumeSound();
  EXPECT_EQ(Heard(controller->EffectsSource.Get()).state, State::Playing);
  EXPECT_EQ(Heard(controller->EffectsSource.Get()).volume, 1.0f);
  EXPECT_EQ(Heard(controller->MusicSource.Get()).state, State::Playing);
  EXPECT_EQ(Heard(controller->MusicSource.Get()).volume, 0.0f);
}

TEST_F(AudioControllerTest, ASecondControllerRemovesItself) {
  Orvane::AudioController* first = MakeController(false);
  Orvane::AudioController* second = MakeController(false);
  // The Ref turns false once its object is destroyed, whereas the raw pointer to the second
  // controller would dangle after the step.
  engine::Ref<engine::GameObject> secondObject = second->gameObject();
  eng.Step(1.0f / 60);
  EXPECT_EQ(Orvane::AudioController::Instance(), first);
  EXPECT_FALSE(secondObject);
}

TEST_F(AudioControllerTest, SoundFxPlaysItsClipOnItsOwnSourceAtTheSoundVolume) {
  player().sound = 0;
  Orvane::AudioController* controller = MakeController(false);
  SoundFx* fx = nullptr;
  {
    engine::BuildScope scope;
    auto* object = engine::GameObject::Create("coin");
    object->AddComponent<engine::AudioSource>()->playOnAwake = false;
    fx = object->AddComponent<SoundFx>();
    fx->soundClip = engine::AudioClip::Make("coin", 0.1f);
  }
  // The test never assigns m_AudioSource; the effect has to find the source on its own object
  // before PlaySound is called.
  eng.Step(1.0f / 60);
  fx->PlaySound();
  const auto& heard = Heard(fx->m_AudioSource.Get());
  EXPECT_EQ(heard.clip, "coin");
  EXPECT_EQ(heard.volume, 0.0f);
  // A count of 0 shows that the clip did not go through the controller's shared effects source.
  EXPECT_EQ(Heard(controller->EffectsSource.Get()).playCount, 0);
}

}  // namespace
