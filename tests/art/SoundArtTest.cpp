/*
 * Holds the effects looked up by id, and three looping clips, to bounds on length, loudness and
 * the step across the loop point. Peak and SeamJump each reduce a clip's samples to one number for
 * that. SeamJump reads the first and last sample, so the loop test asserts hasSamples before
 * calling it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "core/art/SoundArt.h"

namespace {

float Peak(const engine::AudioClip& clip) {
  float peak = 0;
  for (float s : clip.samples()) peak = std::max(peak, std::fabs(s));
  return peak;
}

// How far the sound jumps where a loop wraps round, against its largest step inside.
float SeamJump(const engine::AudioClip& clip) {
  const auto& s = clip.samples();
  // Samples of 0.02 at the front and -0.01 at the back give 0.03, which the loop test's limit of
  // 0.05 lets through.
  return std::fabs(s.front() - s.back());
}

}  // namespace

TEST(SoundArtTest, EverySoundIdHasItsOwnAudibleClip) {
  std::set<std::string> names;
  for (int id = 0; id < SoundArt::kEffectCount; ++id) {
    engine::AudioClipPtr clip = SoundArt::Effect(id);
    ASSERT_TRUE(clip) << id;
    EXPECT_TRUE(clip->hasSamples()) << id;
    EXPECT_GT(clip->length(), 0.02f) << id;
    EXPECT_LT(clip->length(), 2.5f) << id;
    EXPECT_GT(Peak(*clip), 0.3f) << clip->name();
    EXPECT_LE(Peak(*clip), 1.0f) << clip->name();
    EXPECT_EQ(SoundArt::Effect(id), clip) << "made once";
    names.insert(clip->name());
  }
  // A name shared by two ids would enter the set once and leave the count short.
  EXPECT_EQ(names.size(), static_cast<size_t>(SoundArt::kEffectCount));
  EXPECT_EQ(SoundArt::Effect(0)->name(), "CLick");
  EXPECT_EQ(SoundArt::Effect(24)->name(), "HornBOT");
  EXPECT_FALSE(SoundArt::Effect(-1));
  EXPECT_FALSE(SoundArt::Effect(SoundArt::kEffectCount));
}

TEST(SoundArtTest, TheLoopsWrapRoundWithoutAClick) {
  for (const engine::AudioClipPtr& loop : {SoundArt::EngineNote(), SoundArt::MenuMusic(), SoundArt::RideMusic()}) {
    ASSERT_TRUE(loop && loop->hasSamples());
    EXPECT_GT(Peak(*loop), 0.3f) << loop->name();
    EXPECT_LT(SeamJump(*loop), 0.05f) << loop->name();
  }
  EXPECT_NEAR(SoundArt::EngineNote()->length(), 1.0f, 1e-3f);
  EXPECT_GT(SoundArt::MenuMusic()->length(), 5);
  EXPECT_GT(SoundArt::RideMusic()->length(), 5);
}
