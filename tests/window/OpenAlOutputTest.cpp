/*
 * Runs the OpenAL sound output through real OpenAL calls and checks the source states and the
 * error flag it leaves behind. The fixture opens a fresh output for each test and creates source 1
 * on it, so a test can play at once; id 99 stands for a source that was not created. Without the
 * null device the tests are skipped rather than failed.
 */
#ifdef ORVANE_HAVE_WINDOW
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/audio/AudioClip.h"
#include "engine/backend/sdl/OpenAlOutput.h"
#include "engine/core/Log.h"

namespace {

// OpenAL Soft's null device plays without a sound card, so the output runs here as on a desktop.
class OpenAlOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The variable is set just around Open, so it does not linger in the process environment.
    setenv("ALSOFT_DRIVERS", "null", 1);
    output = engine::OpenAlOutput::Open();
    unsetenv("ALSOFT_DRIVERS");
    if (!output) GTEST_SKIP() << "OpenAL Soft's null device is not available here";
    output->CreateSource(1);
  }

  static engine::AudioClipPtr Tone(float seconds) {
    std::vector<float> samples(static_cast<size_t>(seconds * 22050));
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = 0.5f * std::sin(i * 0.1f);
    return engine::AudioClip::Make("tone", std::move(samples), 22050);
  }

  std::unique_ptr<engine::OpenAlOutput> output;
};

}  // namespace

TEST_F(OpenAlOutputTest, PlaysPausesResumesAndStopsAClip) {
  auto clip = Tone(2);
  // Looping keeps the clip from running out between the state checks.
  output->SetLoop(1, true);
  output->Play(1, clip, 0);
  EXPECT_EQ(output->State(1), AL_PLAYING);
  output->Pause(1);
  EXPECT_EQ(output->State(1), AL_PAUSED);
  output->UnPause(1);
  EXPECT_EQ(output->State(1), AL_PLAYING);
  output->Stop(1);
  EXPECT_NE(output->State(1), AL_PLAYING);
}

TEST_F(OpenAlOutputTest, AClipWithoutSamplesStaysSilentAndOneShotsPlayBeside) {
  output->Play(1, engine::AudioClip::Make("silent", 1.0f), 0);
  EXPECT_NE(output->State(1), AL_PLAYING);
  output->PlayOneShot(1, Tone(1), 0.5f);
  output->PlayOneShot(1, Tone(1), 0.5f);
  EXPECT_EQ(output->oneShotCount(1), 2u);
  output->Stop(1);
  EXPECT_EQ(output->oneShotCount(1), 0u);
}

TEST_F(OpenAlOutputTest, UnknownSourcesAndAZeroPitchAreHarmless) {
  output->Play(99, Tone(1), 0);
  output->SetPitch(99, 0);
  EXPECT_EQ(output->State(99), AL_STOPPED);
  output->SetPitch(1, 0);  // OpenAL has no pitch 0: the source goes silent instead
  output->Play(1, Tone(1), 0);
  // alGetError clears what it returns, so the next check covers DestroySource alone.
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
  output->DestroySource(1);
  EXPECT_EQ(alGetError(), AL_NO_ERROR);
}
#endif
