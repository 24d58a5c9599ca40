/*
 * Plays clips through AudioSource components and checks both the component's own clock and what
 * reached the output. The fixture puts a RecordingAudioOutput into the current AudioSystem;
 * MakeSource builds a speaker, RunFor moves time on, and Heard looks up what the recorder holds
 * under the source's outputId. One test swaps the output in mid-play and another sets none, which
 * shows that the playing state lives in the source and not in the output.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/RecordingAudioOutput.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

using engine::AudioClip;
using engine::AudioSource;
using State = engine::RecordingAudioOutput::State;

namespace {

class AudioSourceTest : public ::testing::Test {
 protected:
  // Members are built before this body runs, so the engine is in place when the AudioSystem is
  // asked for. The raw pointer has to be taken before the move, which leaves the unique_ptr empty.
  AudioSourceTest() {
    auto recording = std::make_unique<engine::RecordingAudioOutput>();
    output = recording.get();
    engine::AudioSystem::Current().SetOutput(std::move(recording));
  }

  // The scope stays open until the return, so the clip and playOnAwake can be set after
  // AddComponent and still count when the object wakes: with playOnAwake true, the source is
  // already playing when the caller gets it.
  AudioSource* MakeSource(engine::AudioClipPtr clip, bool playOnAwake = false) {
    engine::BuildScope scope;
    auto* object = engine::GameObject::Create("speaker");
    auto* source = object->AddComponent<AudioSource>();
    source->SetClip(std::move(clip));
    source->playOnAwake = playOnAwake;
    return source;
  }

  // A missing source fails the expectation and yields an empty static record, so the caller can go
  // on reading fields without a null pointer. ASSERT_NE would not compile here, because it returns
  // void.
  const engine::RecordingAudioOutput::Source& Heard(const AudioSource* source) {
    const auto* heard = output->Find(source->outputId());
    EXPECT_NE(heard, nullptr);
    static engine::RecordingAudioOutput::Source none;
    return heard ? *heard : none;
  }

  engine::Engine eng;
  // Not an owner: the recorder itself was moved into the AudioSystem.
  engine::RecordingAudioOutput* output = nullptr;
};

TEST_F(AudioSourceTest, AClipThatDoesNotLoopEndsAfterItsLengthOverPitch) {
  struct Case {
    float length, pitch, stillPlayingAt, endedBy;
  };
  // Play time is length over pitch: 1.0 / 2.0 ends at 0.5 s, between 0.45 and 0.55, and 0.3 / 0.5
  // ends at 0.6 s, between 0.55 and 0.65.
  for (Case c : {Case{1.0f, 1.0f, 0.9f, 1.05f}, Case{1.0f, 2.0f, 0.45f, 0.55f}, Case{0.3f, 0.5f, 0.55f, 0.65f}}) {
    SCOPED_TRACE(testing::Message() << "length " << c.length << " pitch " << c.pitch);
    AudioSource* source = MakeSource(AudioClip::Make("beep", c.length));
    source->SetPitch(c.pitch);
    source->Play();
    eng.RunFor(c.stillPlayingAt, 0.01f);
    EXPECT_TRUE(source->isPlaying());
    eng.RunFor(c.endedBy - c.stillPlayingAt, 0.01f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(Heard(source).state, State::Stopped);
    EXPECT_EQ(source->time(), 0.0f);
  }
}

TEST_F(AudioSourceTest, ALoopingClipWrapsItsTimeAndGoesOn) {
  AudioSource* source = MakeSource(AudioClip::Make("engine", 0.5f));
  source->SetLoop(true);
  source->Play();
  eng.RunFor(1.2f, 0.02f);
  EXPECT_TRUE(source->isPlaying());
  // 1.2 s is two full rounds of 0.5 s and 0.2 s more; the tolerance leaves room for one 0.02 s
  // step.
  EXPECT_NEAR(source->time(), 0.2f, 0.03f);
  EXPECT_TRUE(Heard(source).loop);
  EXPECT_EQ(Heard(source).state, State::Playing);
}

TEST_F(AudioSourceTest, PlaysOnRealTimeWhileGameTimeIsFrozen) {
  AudioSource* source = MakeSource(AudioClip::Make("music", 0.5f));
  source->Play();
  // With the scale at 0 game time stands still, so the clip can reach its end only on real time.
  engine::Time::SetTimeScale(0);
  eng.RunFor(0.6f, 0.02f);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, PauseHoldsTheClockAndUnPauseGoesOn) {
  AudioSource* source = MakeSource(AudioClip::Make("music", 1.0f));
  source->Play();
  eng.RunFor(0.3f, 0.02f);
  source->Pause();
  float heldAt = source->time();
  // Two seconds would outlast the 1 s clip if its clock still ran, and the time must match heldAt
  // exactly.
  eng.RunFor(2.0f, 0.02f);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(source->time(), heldAt);
  EXPECT_EQ(Heard(source).state, State::Paused);

  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Heard(source).state, State::Playing);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Heard(source).state, State::Stopped);
}

TEST_F(AudioSourceTest, ANewClipIsHeardOnlyFromTheNextPlay) {
  AudioSource* source = MakeSource(AudioClip::Make("menu", 10.0f));
  source->Play();
  source->SetClip(AudioClip::Make("ride", 10.0f));
  EXPECT_EQ(Heard(source).clip, "menu");
  EXPECT_TRUE(source->isPlaying());
  source->Stop();
  source->Play();
  EXPECT_EQ(Heard(source).clip, "ride");
  // Setting a clip is not a play, so just the two Play calls count.
  EXPECT_EQ(Heard(source).playCount, 2);
}

TEST_F(AudioSourceTest, OneShotsPlayBesideTheClipAndStopWithIt) {
  AudioSource* source = MakeSource(nullptr);
  source->SetVolume(0.5f);
  source->PlayOneShot(AudioClip::Make("click", 0.2f), 0.8f);
  EXPECT_TRUE(source->isPlaying());
  ASSERT_EQ(Heard(source).oneShots.size(), 1u);
  EXPECT_EQ(Heard(source).oneShots[0].clip, "click");
  // The shot's scale and the source's volume reach the output separately, not multiplied to 0.4.
  EXPECT_EQ(Heard(source).oneShots[0].volumeScale, 0.8f);
  EXPECT_EQ(Heard(source).volume, 0.5f);
  eng.RunFor(0.3f, 0.02f);
  EXPECT_FALSE(source->isPlaying());

  source->PlayOneShot(AudioClip::Make("click", 0.2f));
  // No time passes before this call, so it is Stop and not the shot's length that ends the sound.
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, ASourceOnAnInactiveObjectDoesNotPlay) {
  engine::LogCapture log;
  AudioSource* source = MakeSource(AudioClip::Make("horn", 1.0f));
  source->gameObject()->SetActive(false);
  source->Play();
  source->PlayOneShot(AudioClip::Make("click", 0.1f));
  EXPECT_FALSE(source->isPlaying());
  EXPECT_TRUE(log.Contains("[AudioSource] Can not play a disabled audio source"));
}

TEST_F(AudioSourceTest, DisablingStopsAndEnablingPlaysAgainOnAwake) {
  AudioSource* source = MakeSource(AudioClip::Make("loop", 1.0f), true);
  EXPECT_TRUE(source->isPlaying());
  source->SetEnabled(false);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_EQ(Heard(source).state, State::Stopped);
  source->SetEnabled(true);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_EQ(Heard(source).playCount, 2);
}

TEST_F(AudioSourceTest, OutputSourcesLiveAndDieWithTheirComponents) {
  AudioSource* source = MakeSource(AudioClip::Make("a", 1.0f));
  // Copied out first, because the source must not be read once its object is destroyed.
  engine::AudioOutput::SourceId id = source->outputId();
  EXPECT_NE(output->Find(id), nullptr);
  engine::GameObject::Destroy(source->gameObject());
  eng.Step(0.02f);
  EXPECT_EQ(output->Find(id), nullptr);
  EXPECT_EQ(output->strayCalls(), 0);
}

TEST_F(AudioSourceTest, ANewOutputTakesOverTheSourcesWhereTheyAre) {
  AudioSource* source = MakeSource(AudioClip::Make("music", 4.0f));
  source->SetVolume(0.25f);
  source->SetLoop(true);
  source->Play();
  eng.RunFor(1.0f, 0.02f);
  // Set before the swap, so the new output can know it only if the handover passes it on.
  engine::AudioListener::SetVolume(0.5f);

  auto replacement = std::make_unique<engine::RecordingAudioOutput>();
  auto* next = replacement.get();
  engine::AudioSystem::Current().SetOutput(std::move(replacement));
  const auto* heard = next->Find(source->outputId());
  ASSERT_NE(heard, nullptr);
  EXPECT_EQ(heard->state, State::Playing);
  EXPECT_EQ(heard->clip, "music");
  EXPECT_NEAR(heard->playedFrom, 1.0f, 0.03f);
  EXPECT_EQ(heard->volume, 0.25f);
  EXPECT_TRUE(heard->loop);
  EXPECT_EQ(next->masterVolume(), 0.5f);
}

TEST_F(AudioSourceTest, TheListenerVolumeIsClampedAndReachesTheOutput) {
  engine::AudioListener::SetVolume(1.5f);
  EXPECT_EQ(engine::AudioListener::volume(), 1.0f);
  engine::AudioListener::SetVolume(-1.0f);
  EXPECT_EQ(output->masterVolume(), 0.0f);
}

// A plain TEST without the fixture, so no recorder is installed and the source has to find the
// clip's end by itself.
TEST(AudioWithoutOutput, SourcesStillKeepTheirClock) {
  engine::Engine eng;
  AudioSource* source = nullptr;
  {
    engine::BuildScope scope;
    source = engine::GameObject::Create("speaker")->AddComponent<AudioSource>();
    source->SetClip(AudioClip::Make("x", 0.2f));
  }
  EXPECT_TRUE(source->isPlaying());
  eng.RunFor(0.3f, 0.02f);
  EXPECT_FALSE(source->isPlaying());
}

}  // namespace

TEST_F(AudioSourceTest, ACopyOfALoopingSourceLoopsAtTheOutputToo) {
  AudioSource* original = MakeSource(AudioClip::Make("engine", 1.0f));
  original->SetLoop(true);
  original->SetVolume(0.4f);
  engine::GameObject* copy = nullptr;
  {
    engine::BuildScope scope;
    copy = engine::GameObject::Instantiate(*original->gameObject());
  }
  AudioSource* source = copy->GetComponent<AudioSource>();
  source->Play();
  // Two and a half rounds of a 1 s clip; a copy that lost its loop flag would have stopped after
  // the first.
  eng.RunFor(2.5f, 0.01f);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_TRUE(Heard(source).loop);
  EXPECT_NEAR(Heard(source).volume, 0.4f, 1e-6f);
}
