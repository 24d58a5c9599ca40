/*
 * Plays effects through the ParticleManager singleton, first in the garage and then in a ride
 * started from it, and checks that no effect is logged as "not found". Each test fetches the
 * singleton itself, since the ride puts its own manager in the garage's place. Played effects are
 * found as children of the manager's holder.
 */
#include <gtest/gtest.h>

#include "GarageFixture.h"
#include "app/RouteController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/ParticleSystem.h"
#include "ride/LevelController.h"
#include "ride/ParticleManager.h"

namespace {

class GarageParticlesTest : public GarageFixture {};

}  // namespace

TEST_F(GarageParticlesTest, TheGaragePlaysTheUnlockAndUpgradeEffectsOnTheStand) {
  engine::LogCapture log;
  ParticleManager* particles = ParticleManager::Instance();
  ASSERT_NE(particles, nullptr);
  for (ParticleType type : {ParticleType::BikeUnlock, ParticleType::BikeUpgrade}) {
    particles->PlayParticle(type, {0, 0.75f, 0});
    Run(0.3f);
    engine::GameObject* holder = particles->Holder.Get();
    ASSERT_GT(holder->childCount(), 0u);
    // The newest effect is the holder's last child. The count check above comes first because
    // childCount() - 1 has no meaning for an empty holder.
    auto* effect = holder->GetChild(holder->childCount() - 1)->GetComponent<engine::ParticleSystem>();
    EXPECT_EQ(effect->gameObject()->name(), ParticleTypeName(type));
    EXPECT_TRUE(effect->isPlaying()) << ParticleTypeName(type);
    EXPECT_GT(effect->particleCount(), 0) << ParticleTypeName(type);
  }
  EXPECT_FALSE(log.Contains("not found")) << "every garage effect has its template";
}

TEST_F(GarageParticlesTest, ARideStartedFromTheGaragePlaysTheRidesEffects) {
  Orvane::RouteController& route = *Orvane::RouteController::Instance();
  route.StartLevel(data->CurrentCampaign()->GetLevel(1));
  // The ride's manager may be fetched only once the ride has a bike and the route's coroutine has
  // ended.
  ASSERT_TRUE(eng.RunUntil([&] { return LevelController::Instance()->GetBike() && !route.coroutineRuning; }, 15));
  engine::LogCapture log;
  ParticleManager* particles = ParticleManager::Instance();
  ASSERT_NE(particles, nullptr);
  particles->PlayParticle(ParticleType::FireworkWin, {7, 0, 60});
  particles->PlayParticle(ParticleType::BikeRub, {0, 0, 10});
  EXPECT_FALSE(log.Contains("not found")) << "the race scene's manager took over from the garage's";
  // Two effects played give two children, so nothing from the garage is carried over.
  EXPECT_EQ(particles->Holder->childCount(), 2u);
}
