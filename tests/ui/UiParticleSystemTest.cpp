/*
 * Checks UiParticleSystem, which plays a particle emitter as part of the UI. Confetti sets up a
 * burst without starting it, Play starts it, frames age the pieces, and PiecesOf reads them back
 * from the draw list, where each live piece is an item of its own. The emitter works in three
 * dimensions while the canvas has two: its x runs across the screen and its z up it.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiParticleSystem.h"

namespace uitest {
namespace {

class UiParticleSystemTest : public UiTest {
 protected:
  // A confetti burst of count pieces at the canvas centre that live 1 s.
  engine::UiParticleSystem* Confetti(int count = 20) {
    GameObject* object = Box("Confetti", nullptr, {0, 0}, {100, 100}, false);
    auto* particles = object->AddComponent<engine::UiParticleSystem>();
    engine::ParticleEmitter& e = particles->emitter;
    // With no steady rate, the burst at time 0 is the sole source, so the number of pieces is
    // known exactly.
    e.rateOverTime = 0;
    e.bursts = {{0, count}};
    e.startSpeed = {200, 400};
    // Equal bounds give each piece the same life, so the burst dies out together.
    e.startLifetime = {1, 1};
    e.coneAngle = 40;
    e.gravity = {0, 0, -500};
    return particles;
  }
  std::vector<engine::UiDrawItem> PiecesOf(const engine::UiParticleSystem* particles) {
    std::vector<engine::UiDrawItem> pieces;
    for (const engine::UiDrawItem& item : engine::UiDrawList::Collect()) {
      // Several items can point to the same graphic, so comparing the pointer picks out all pieces
      // of this system.
      if (item.graphic == particles) pieces.push_back(item);
    }
    return pieces;
  }
  // The midpoint of two opposite corners is the centre however the quad is turned.
  static Vec2 Centre(const engine::UiDrawItem& item) { return (item.corners[0] + item.corners[2]) * 0.5f; }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) eng.Step(kFrame);
  }
};

TEST_F(UiParticleSystemTest, EmitsAndAgesOnRealTimeWhileTheGameIsPaused) {
  eng.time().timeScale = 0;
  engine::UiParticleSystem* confetti = Confetti();
  confetti->Play();
  eng.Step(kFrame);
  EXPECT_EQ(confetti->emitter.particleCount(), 20);
  std::vector<engine::UiDrawItem> first = PiecesOf(confetti);
  Frames(10);
  std::vector<engine::UiDrawItem> later = PiecesOf(confetti);
  // None has died after 11 frames, so index 0 can be compared between the two lists.
  ASSERT_EQ(later.size(), first.size());
  // In 10 frames gravity pulls a piece down by about 7 units, while even the slowest flies about
  // 33 along its path.
  EXPECT_GT(Centre(later[0]).y, Centre(first[0]).y) << "thrown up the screen";
  Frames(60);  // past their one second of life
  EXPECT_EQ(confetti->emitter.particleCount(), 0);
  EXPECT_FALSE(confetti->isPlaying());
  EXPECT_TRUE(PiecesOf(confetti).empty());
}

TEST_F(UiParticleSystemTest, EveryPlayStartsAfreshAndLooksTheSameAndHidingClearsIt) {
  engine::UiParticleSystem* confetti = Confetti();
  confetti->Play();
  Frames(20);
  std::vector<engine::UiDrawItem> once = PiecesOf(confetti);
  confetti->Play();  // restarts while the first burst still flies
  // The same 20 frames as before, a third of the pieces' life, so both samples are taken at the
  // same age.
  Frames(20);
  std::vector<engine::UiDrawItem> again = PiecesOf(confetti);
  ASSERT_EQ(again.size(), once.size());
  for (size_t i = 0; i < once.size(); ++i) {
    // The corners are compared exactly: a replay has to repeat the same random choices, not just
    // similar ones.
    EXPECT_EQ(again[i].corners, once[i].corners) << i;
    EXPECT_EQ(again[i].color.a, once[i].color.a) << i;
  }
  confetti->gameObject()->SetActive(false);
  EXPECT_EQ(confetti->emitter.particleCount(), 0);
  EXPECT_FALSE(confetti->isPlaying());
  confetti->gameObject()->SetActive(true);
  Frames(5);
  EXPECT_TRUE(PiecesOf(confetti).empty()) << "shown again, it waits for its next play";
}

TEST_F(UiParticleSystemTest, ItsPoolIsMadeOnPlayAndNeverGrowsOrOverflows) {
  engine::UiParticleSystem* confetti = Confetti(500);
  // Set before Play, because the pool gets its size there.
  confetti->emitter.maxParticles = 50;
  confetti->emitter.loop = true;
  // At 100 a second with a life of 1 s the rate alone would keep 100 alive, so the pool of 50 is
  // still full after the first burst has died.
  confetti->emitter.rateOverTime = 100;
  confetti->Play();
  size_t capacity = confetti->emitter.storageCapacity();
  EXPECT_EQ(capacity, 50u);
  Frames(120);
  EXPECT_EQ(confetti->emitter.particleCount(), 50);
  EXPECT_EQ(confetti->emitter.storageCapacity(), capacity);
}

// One still piece in a half-faded canvas group, tinted by the image colour, fading to nothing over its life.
TEST_F(UiParticleSystemTest, DrawsEachPieceAsAQuadOfItsSizeWithItsColourFading) {
  engine::UiParticleSystem* piece = Confetti(1);
  piece->gameObject()->AddComponent<engine::CanvasGroup>()->alpha = 0.5f;
  piece->GetComponent<engine::RectTransform>()->SetAnchoredPosition({100, 50});
  piece->color = {1, 0.5f, 1, 1};
  piece->aspect = 2;
  engine::ParticleEmitter& e = piece->emitter;
  e.startSpeed = {0, 0};
  // Without speed and gravity the piece stays where it is born, which makes its position exact.
  e.gravity = {};
  e.shapeCenter = {10, 0, 20};  // 10 right, 20 up
  e.startSize = {8, 8};
  // The size shrinks to half by the end of life, so at age 0.45 it is 8 * (1 - 0.225) = 6.2.
  e.sizeAtEnd = 0.5f;
  e.startColors = {{0, 1, 0.5f, 1}};
  e.colorOverLife.keys = {{0, {1, 1, 1, 1}}, {1, {1, 1, 1, 0}}};
  piece->Play();
  // Ten frames of 0.05 s; the life is 1 s, so the age in seconds is also the fraction of life used
  // up.
  eng.RunFor(0.5f, 0.05f);
  std::vector<engine::UiDrawItem> pieces = PiecesOf(piece);
  ASSERT_EQ(pieces.size(), 1u);
  const engine::UiDrawItem& quad = pieces[0];
  const float age = 0.45f;  // born at the end of the first frame, aged by the nine after
  const float size = 8 * (1 - 0.5f * age);
  // The rectangle's offset and the emitter's centre add up: 100 + 10 across and 50 + 20 up.
  EXPECT_NEAR(Centre(quad).x, 960 + 110, 1e-3f);
  EXPECT_NEAR(Centre(quad).y, 540 + 70, 1e-3f);
  // A still piece stands upright: its length (aspect times its width) up the screen.
  EXPECT_NEAR((quad.corners[3] - quad.corners[0]).Length(), size, 1e-3f);
  EXPECT_NEAR((quad.corners[1] - quad.corners[0]).Length(), 2 * size, 1e-3f);
  // Image colour times start colour: 1 * 0, 0.5 * 1 and 1 * 0.5.
  EXPECT_NEAR(quad.color.r, 0, 1e-4f);
  EXPECT_NEAR(quad.color.g, 0.5f, 1e-4f);
  EXPECT_NEAR(quad.color.b, 0.5f, 1e-4f);
  // The group's 0.5 times the fade over life: 0.5 * 0.55 = 0.275.
  EXPECT_NEAR(quad.color.a, 0.5f * (1 - age), 1e-4f);
}

TEST_F(UiParticleSystemTest, ALayoutNodeMakesTheEffectWithItsSettings) {
  nlohmann::json node = nlohmann::json::parse(R"({"name": "Win", "particles": {
      "sprite": "circle", "aspect": 0.5, "duration": 2, "loop": true, "lifetime": [0.5, 1], "speed": 300,
      "size": [10, 20], "colors": ["#FF0000", "#00FF00"], "colorOverLife": [[0, "#FFFFFF"], [1, "#FFFFFF00"]],
      "rate": 5, "bursts": [[0, 30]], "shape": "box", "boxSize": [400, 10], "center": [0, 50],
      "gravity": [0, -600], "maxParticles": 80, "seed": 7}})");
  GameObject* made = engine::UiLayout::Build(node, root());
  ASSERT_NE(made, nullptr);
  auto* particles = made->GetComponent<engine::UiParticleSystem>();
  ASSERT_NE(particles, nullptr);
  // The effect must not catch pointer input meant for the controls beneath it.
  EXPECT_FALSE(particles->raycastTarget);
  EXPECT_EQ(particles->sprite, "circle");
  const engine::ParticleEmitter& e = particles->emitter;
  // A single number in the description fills both ends of the range, while a pair such as the size
  // gives them separately.
  EXPECT_EQ(e.startSpeed.min, 300);
  EXPECT_EQ(e.startSpeed.max, 300);
  EXPECT_EQ(e.startSize.max, 20);
  EXPECT_EQ(e.startColors.size(), 2u);
  EXPECT_EQ(e.colorOverLife.keys.back().color.a, 0);
  EXPECT_EQ(e.shape, engine::EmitterShape::Box);
  // Pairs in the description are across and up, so the second number goes to z and y stays 0.
  EXPECT_EQ(e.boxSize, (engine::Vec3{400, 0, 10}));
  EXPECT_EQ(e.shapeCenter, (engine::Vec3{0, 0, 50}));
  EXPECT_EQ(e.gravity, (engine::Vec3{0, 0, -600}));
  EXPECT_EQ(e.bursts.size(), 1u);
  EXPECT_EQ(e.maxParticles, 80);
  EXPECT_EQ(e.randomSeed, 7u);
  // An unknown shape fails the whole build instead of falling back to a default.
  EXPECT_EQ(
      engine::UiLayout::Build(nlohmann::json::parse(R"({"name": "Bad", "particles": {"shape": "ring"}})"), root()),
      nullptr);
}

}  // namespace
}  // namespace uitest
