/*
 * Particle systems are played under a fixed step that floats represent exactly, so counts,
 * positions and colours can be worked out by hand. A test takes a quiet emitter from the fixture,
 * turns on just the emission it needs, calls Play and advances time with Run. Particles appear
 * during a step, with age zero and not yet moved, so many tests run a single step first and
 * measure from there. What would be drawn is read through AppendQuads, the simulated state through
 * particles().
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "Recorder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"
#include "engine/render/ParticleSystem.h"

using engine::Color;
using engine::ParticleSystem;
using engine::Vec3;

namespace {

// A step that adds up exactly in binary and is below the longest game step.
constexpr float kStep = 1.0f / 32;

class ParticleSystemTest : public ::testing::Test, public EngineFixtureBase {
 protected:
  // An emitter of long-lived particles that makes none until told.
  ParticleSystem* Emitter() {
    // With no rate and lives of 100 s, far longer than these tests run, the particle count changes
    // only through what a test sets up itself.
    auto* system = engine::GameObject::Create("Emitter")->AddComponent<ParticleSystem>();
    system->rateOverTime = 0;
    system->startLifetime = {100, 100};
    return system;
  }

  void Run(float seconds) {
    // Adding 0.5 makes the cast round to the nearest whole step: 0.75 s is 24 steps, and 24.5 is
    // cut to 24.
    for (int i = 0; i < static_cast<int>(seconds / kStep + 0.5f); ++i) eng.Step(kStep);
  }
};

}  // namespace

TEST_F(ParticleSystemTest, EmitsByRateAndBurstsForItsDurationOrEachCycle) {
  struct Case {
    const char* name;
    float rate;
    std::vector<engine::ParticleBurst> bursts;
    bool loop;
    int maxParticles;
    float seconds;
    int expected;
  };
  // The duration is 1 s and nothing dies, so the count is the total emitted. Looping at 10 per
  // second for 2.5 s gives 25. The repeated bursts give 5 + 7 in the first cycle and 5 more at the
  // start of the second, 17 by 1.25 s. In the last case a burst of 20 is cut to the maximum of 12.
  const Case cases[] = {
      {"rate for one cycle", 10, {}, false, 100, 1, 10},
      {"rate stops after the duration", 10, {}, false, 100, 2.5f, 10},
      {"rate goes on when looping", 10, {}, true, 100, 2.5f, 25},
      {"bursts so far", 0, {{0, 5}, {0.5f, 7}}, false, 100, 0.25f, 5},
      {"bursts of one cycle", 0, {{0, 5}, {0.5f, 7}}, false, 100, 3, 12},
      {"bursts again each cycle", 0, {{0, 5}, {0.5f, 7}}, true, 100, 1.25f, 17},
      {"rate and a burst", 4, {{0.25f, 3}}, false, 100, 1, 7},
      {"no more than the maximum", 10, {{0, 20}}, true, 12, 2, 12},
  };
  for (const Case& c : cases) {
    ParticleSystem* system = Emitter();
    system->duration = 1;
    system->rateOverTime = c.rate;
    system->bursts = c.bursts;
    system->loop = c.loop;
    system->maxParticles = c.maxParticles;
    system->Play();
    Run(c.seconds);
    EXPECT_EQ(system->particleCount(), c.expected) << c.name;
    // Removes the emitter at once, so it is not simulated along with those of the later cases.
    engine::GameObject::DestroyImmediate(system->gameObject());
  }
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetime) {
  ParticleSystem* system = Emitter();
  system->startLifetime = {0.5f, 1.0f};
  system->bursts = {{0, 50}};
  system->Play();
  Run(kStep);
  ASSERT_EQ(system->particleCount(), 50);
  for (const engine::Particle& p : system->particles()) {
    EXPECT_GE(p.lifetime, 0.5f);
    EXPECT_LE(p.lifetime, 1.0f);
  }
  // This is 14 steps, so the particles are 14/32 = 0.4375 s old, just under the shortest life of
  // 0.5 s.
  Run(0.5f - 2 * kStep);  // none is older than its shortest life yet
  EXPECT_EQ(system->particleCount(), 50);
  // Another 18 steps bring the age to exactly 32/32 = 1 s, which must already count as dead for
  // the longest life.
  Run(0.5f + 2 * kStep);  // all as old as the longest life
  EXPECT_EQ(system->particleCount(), 0);
}

TEST_F(ParticleSystemTest, ParticlesMoveAtTheirSpeedAndFallWithGravity) {
  ParticleSystem* system = Emitter();
  // A zero angle sends the particle straight along +z, so z shows the start speed alone, y shows
  // gravity alone and x must not change.
  system->coneAngle = 0;
  system->startSpeed = {2, 2};
  system->gravity = {0, -4, 0};
  system->bursts = {{0, 1}};
  system->transform().localPosition = {1, 5, 0};
  system->Play();
  Run(kStep);  // emitted where the emitter is, along its +z
  ASSERT_EQ(system->particleCount(), 1);
  EXPECT_EQ(system->particles()[0].position, (Vec3{1, 5, 0}));
  const int steps = 16;
  Run(steps * kStep);
  // Each step adds the step's gravity to the speed, then moves by the new speed.
  const engine::Particle& p = system->particles()[0];
  EXPECT_FLOAT_EQ(p.position.z, 2 * steps * kStep);
  // The speed after step k is -4 * k * kStep, so the moves add up to the sum 1 + 2 + ... + 16 =
  // 136, times 4 / 1024: a fall of 0.53125. Moving before adding gravity would sum to 120 instead
  // and fail here.
  EXPECT_FLOAT_EQ(p.position.y, 5 - 4 * kStep * kStep * steps * (steps + 1) / 2);
  EXPECT_FLOAT_EQ(p.velocity.y, -4 * steps * kStep);
  EXPECT_FLOAT_EQ(p.position.x, 1);
}

TEST_F(ParticleSystemTest, ConesAndBoxesEmitWhereTheirShapeSays) {
  ParticleSystem* cone = Emitter();
  cone->coneAngle = 30;
  cone->bursts = {{0, 200}};
  // Equal to the burst size, so the cap cannot cut the burst short.
  cone->maxParticles = 200;
  ParticleSystem* box = Emitter();
  box->shape = engine::EmitterShape::Box;
  box->boxSize = {4, 2, 0};
  box->shapeCenter = {0, 10, 0};
  box->bursts = {{0, 200}};
  box->maxParticles = 200;
  cone->Play();
  box->Play();
  Run(kStep);
  for (const engine::Particle& p : cone->particles()) {
    Vec3 direction = p.velocity.Normalized();
    // A unit direction within 30 degrees of +z has z of at least cos 30, about 0.866; the small
    // slack absorbs rounding.
    EXPECT_GE(direction.z, std::cos(30 * engine::Mathf::kDeg2Rad) - 1e-4f);
    EXPECT_EQ(p.position, Vec3{});
  }
  for (const engine::Particle& p : box->particles()) {
    // boxSize holds full lengths, so 4 allows 2 to either side of the centre in x, and 2 allows 1
    // around the centre's y of 10.
    EXPECT_LE(std::abs(p.position.x), 2);
    EXPECT_LE(std::abs(p.position.y - 10), 1);
    EXPECT_EQ(p.velocity.Normalized(), Vec3::Forward());
  }
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindAMovingEmitterLocalOnesGoWithIt) {
  struct Case {
    engine::ParticleSpace space;
    float drawnAtX;
  };
  for (Case c : {Case{engine::ParticleSpace::World, 0}, Case{engine::ParticleSpace::Local, 10}}) {
    ParticleSystem* system = Emitter();
    // Without a speed of its own, the particle can change its drawn place only by following the
    // emitter.
    system->startSpeed = {0, 0};
    system->simulationSpace = c.space;
    system->bursts = {{0, 1}};
    system->Play();
    // The particle has to exist before the emitter moves; otherwise it would be emitted at x = 10
    // and both spaces would look the same.
    Run(kStep);
    system->transform().localPosition = {10, 0, 0};
    Run(kStep);
    std::vector<engine::ParticleQuad> quads;
    system->AppendQuads(quads);
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_FLOAT_EQ(quads[0].position.x, c.drawnAtX) << static_cast<int>(c.space);
    engine::GameObject::DestroyImmediate(system->gameObject());
  }
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheParticlesAge) {
  ParticleSystem* system = Emitter();
  system->startLifetime = {1, 1};
  system->startSize = {2, 2};
  system->sizeAtEnd = 0.5f;
  system->startColors = {{1, 1, 1, 0.5f}};
  system->colorOverLife = {{{0, {1, 0, 0}}, {0.5f, {0, 1, 0}}, {1, Color(0, 0, 1, 0)}}};
  system->bursts = {{0, 1}};
  system->Play();
  Run(kStep);
  Run(0.25f);
  std::vector<engine::ParticleQuad> quads;
  system->AppendQuads(quads);
  ASSERT_EQ(quads.size(), 1u);
  // At age 0.25 of a 1 s life the size factor is a quarter of the way from 1 to 0.5, which is
  // 0.875. The colour is halfway between the keys at 0 and 0.5, so red and green are both 0.5.
  EXPECT_FLOAT_EQ(quads[0].size, 2 * 0.875f);
  EXPECT_FLOAT_EQ(quads[0].color.r, 0.5f);
  EXPECT_FLOAT_EQ(quads[0].color.g, 0.5f);
  EXPECT_FLOAT_EQ(quads[0].color.a, 0.5f);  // the start colour's alpha times the gradient's
}

TEST(ColorGradientTest, BlendsBetweenItsKeysAndHoldsPastTheEnds) {
  engine::ColorGradient gradient{{{0.2f, {0, 0, 0}}, {0.6f, {1, 0.5f, 0}}, {1, {1, 1, 1, 0}}}};
  struct Case {
    float age;
    Color expected;
  };
  // Age 0.4 is midway between the keys at 0.2 and 0.6, and 0.8 midway between 0.6 and 1, where
  // alpha is blended as well. Ages 0 and 1.5 lie outside the keys and take the nearest end's
  // colour.
  for (Case c : {Case{0, {0, 0, 0}}, Case{0.4f, {0.5f, 0.25f, 0}}, Case{0.6f, {1, 0.5f, 0}},
                 Case{0.8f, {1, 0.75f, 0.5f, 0.5f}}, Case{1.5f, {1, 1, 1, 0}}}) {
    Color got = gradient.Evaluate(c.age);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << c.age;
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << c.age;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << c.age;
    EXPECT_NEAR(got.a, c.expected.a, 1e-5f) << c.age;
  }
  // A gradient without keys gives white, which leaves a start colour unchanged when multiplied
  // with it.
  EXPECT_EQ(engine::ColorGradient{{}}.Evaluate(0.5f), Color::White());
}

TEST_F(ParticleSystemTest, StopLetsTheParticlesLiveOutClearRemovesThemAndEmissionGoesOn) {
  ParticleSystem* stopped = Emitter();
  ParticleSystem* cleared = Emitter();
  for (ParticleSystem* system : {stopped, cleared}) {
    system->loop = true;
    system->rateOverTime = 8;
    system->startLifetime = {1, 1};
    system->Play();
  }
  // 8 per second for 0.5 s makes 4, and each step adds exactly a quarter of a particle, so no
  // rounding can shift the count.
  Run(0.5f);
  ASSERT_EQ(stopped->particleCount(), 4);
  stopped->Stop();
  cleared->Clear();
  EXPECT_FALSE(stopped->isPlaying());
  EXPECT_EQ(cleared->particleCount(), 0);
  // The stopped system keeps its 4, since none has reached 1 s yet, while the cleared one is still
  // playing and emits 0.25 * 8 = 2 new ones.
  Run(0.25f);
  EXPECT_EQ(stopped->particleCount(), 4);
  EXPECT_EQ(cleared->particleCount(), 2);
  EXPECT_TRUE(cleared->isPlaying());
  Run(1);
  EXPECT_EQ(stopped->particleCount(), 0);
}

TEST_F(ParticleSystemTest, OneShotsStopPlayingWhenTheirLastParticleDiesLoopsPlayOn) {
  struct Case {
    bool loop;
    bool playingAfter;
  };
  for (Case c : {Case{false, false}, Case{true, true}}) {
    ParticleSystem* system = Emitter();
    system->loop = c.loop;
    system->duration = 0.5f;
    system->rateOverTime = 10;
    system->startLifetime = {0.5f, 0.5f};
    EXPECT_FALSE(system->isPlaying());
    system->Play();
    // Emission ends at 0.5 s and the last particles live about 0.5 s more, so at 0.75 s the
    // one-shot no longer emits but still counts as playing. The further second outlasts them.
    Run(0.75f);  // emission over, the last particles still alive
    EXPECT_TRUE(system->isPlaying()) << c.loop;
    EXPECT_EQ(system->isEmitting(), c.loop);
    Run(1);
    EXPECT_EQ(system->isPlaying(), c.playingAfter) << c.loop;
    engine::GameObject::DestroyImmediate(system->gameObject());
  }
}

TEST_F(ParticleSystemTest, TheStorageDoesNotGrowOnceTheSystemRuns) {
  ParticleSystem* system = Emitter();
  system->loop = true;
  system->rateOverTime = 60;
  system->bursts = {{0, 10}};
  system->startLifetime = {0.3f, 0.6f};
  system->maxParticles = 40;
  system->Play();
  // Lets the system run for a while before its capacity and address are noted as the reference.
  Run(1);
  size_t capacity = system->storageCapacity();
  const engine::Particle* storage = system->particles().data();
  EXPECT_EQ(capacity, 40u);
  for (int i = 0; i < 200; ++i) {
    eng.Step(kStep);
    ASSERT_LE(system->particleCount(), 40);
  }
  EXPECT_EQ(system->storageCapacity(), capacity);
  // The same address as before shows that the buffer was not reallocated, which an equal capacity
  // alone would not prove.
  EXPECT_EQ(system->particles().data(), storage);
}

TEST_F(ParticleSystemTest, PausedGameTimeFreezesTheParticles) {
  ParticleSystem* system = Emitter();
  system->rateOverTime = 10;
  system->startLifetime = {0.2f, 0.2f};
  system->Play();
  Run(0.5f);
  int count = system->particleCount();
  Vec3 first = system->particles().front().position;
  engine::Time::SetTimeScale(0);
  // The engine is still stepped 32 times, but with a time scale of 0 game time stands still. The
  // count alone could stay level while new particles replace dead ones, so the first particle's
  // position is compared too.
  Run(1);
  EXPECT_EQ(system->particleCount(), count);
  EXPECT_EQ(system->particles().front().position, first);
}

TEST_F(ParticleSystemTest, CopiesPlayedInOnePlaceLookAlikeAndElsewhereDiffer) {
  auto emitAt = [&](Vec3 at) {
    ParticleSystem* system = Emitter();
    // A wide cone and a broad speed range leave plenty of room for variation, so equal velocities
    // are very unlikely to be chance.
    system->coneAngle = 90;
    system->startSpeed = {1, 5};
    system->bursts = {{0, 8}};
    // Set before Play, so that the system already starts at the place that decides its random
    // look.
    system->transform().localPosition = at;
    system->Play();
    return system;
  };
  ParticleSystem* a = emitAt({0, 0, 50});
  ParticleSystem* b = emitAt({0, 0, 50});
  ParticleSystem* c = emitAt({0, 0, 65});
  Run(kStep);
  for (int i = 0; i < 8; ++i) EXPECT_EQ(a->particles()[i].velocity, b->particles()[i].velocity);
  EXPECT_FALSE(a->particles()[0].velocity == c->particles()[0].velocity);
}
