/*
 * Checks what a ride lays on and around the road: the finish line, the time-trial fences, the road
 * parts, the snow and the pooled particle effects. Each test starts a sandbox ride, then either
 * calls the map or particle controller directly or moves the bike and lets frames pass. Results
 * are read mostly from the children of the holder objects, so the tests depend on child order and
 * on whether a finished object is removed or only deactivated.
 */
#include <gtest/gtest.h>

#include "RideSandbox.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "ride/BikeController.h"
#include "ride/FinishPoint.h"
#include "ride/InputController.h"
#include "ride/LevelController.h"
#include "ride/MapGenController.h"
#include "ride/ParticleManager.h"
#include "ride/WeatherController.h"
#include "ride/scenes/RidePrefabs.h"

using engine::GameObject;

namespace {

// Finished copies stay in the holder for reuse, so counting children is not enough: a copy counts
// only if it has the type's name, is active and is still playing.
int PlayingCopies(ParticleType type) {
  GameObject* holder = ParticleManager::Instance()->Holder.Get();
  int playing = 0;
  for (size_t i = 0; i < holder->childCount(); ++i) {
    GameObject* copy = holder->GetChild(i);
    auto* effect = copy->GetComponent<engine::ParticleSystem>();
    if (copy->name() == ParticleTypeName(type) && copy->activeSelf() && effect->isPlaying()) ++playing;
  }
  return playing;
}

// The snow emitter is found among the bike's children, not in the race scene.
engine::ParticleSystem& Snow(RideSandbox& ride) {
  return *ride.Bike().gameObject()->GetComponentInChildren<WeatherController>()->parSnow;
}

}  // namespace

// A kilometre is 1785 road units here: 5 * 1785 = 8925. The relax ride places no finish line of
// its own, so the one found comes from GenFinishPoint.
TEST(RoadTest, AFiveKilometreLevelHasItsFinishLineAtZ8925) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  MapGenController& road = *MapGenController::Instance();
  road.GenFinishPoint(5);
  auto* finish = road.checkPointHolder->GetComponentInChildren<FinishPoint>();
  ASSERT_NE(finish, nullptr);
  EXPECT_FLOAT_EQ(finish->transform().position().z, 8925);
}

TEST(RoadTest, TimeTrialFencesLineTheCentreAsFarAsTheRideGoes) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::TIME_TRIAL, 1));  // 2 km
  GameObject* holder = MapGenController::Instance()->checkPointHolder.Get();
  // 3570 units over a fence 3.1 wide, taken as 3: 1190 fences, 3.1 apart; and the finish line.
  ASSERT_EQ(holder->childCount(), 1191u);
  // Child 2 at a single fence width fits the finish line as child 0 and the first fence at z 0 as
  // child 1. The count uses the truncated width 3 but the spacing the full 3.1, so the row spans
  // 1189 * 3.1 = 3685.9 units, more than the 3570 of the ride.
  EXPECT_FLOAT_EQ(holder->GetChild(2)->transform().position().z, 3.1f);
}

TEST(RoadTest, AFenceNarrowerThanOneUnitPlacesNoFences) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  MapGenController& road = *MapGenController::Instance();
  // The width is cut to a whole number before the length is divided by it, so 0.6 becomes 0 and
  // must be caught before the division. It is set on the prefab, where GenTrafficFence takes it
  // from.
  RidePrefabs::Current().Fence()->GetComponent<engine::BoxCollider>()->size.x = 0.6f;
  road.GenTrafficFence(2);
  EXPECT_EQ(road.checkPointHolder->childCount(), 0u);
}

TEST(RoadTest, PartsAreLaidAheadAndRemovedBehind) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartRoadRide(MODE_TYPE::RELAX, ROAD_TYPE::ONE_LANE, 0, MAP_TYPE::CITY));
  MapGenController& road = *MapGenController::Instance();
  GameObject* holder = road.mapHolder.Get();
  EXPECT_EQ(holder->childCount(), 1u);
  auto rideTo = [&](float z) {
    ride.RunUntil(
        [&] {
          // The condition runs every frame, so setting the speed here holds the bike at 200
          // without any throttle.
          ride.Bike().currentSpeed = 200;
          return ride.Bike().GetPosition().z > z;
        },
        30);
  };
  // A city part is 731.3 long and its lay marker sits at 0.3 of that, z 219.39; the extra 5 takes
  // the bike clearly past it.
  rideTo(731.3f * 0.3f + 5);  // past the first part's lay marker
  EXPECT_EQ(holder->childCount(), 2u);
  EXPECT_FLOAT_EQ(holder->GetChild(1)->transform().position().z, 731.3f);
  rideTo(731.3f + 10);  // into the second part: the first one goes
  ride.Frame();
  EXPECT_EQ(holder->childCount(), 1u);
  EXPECT_FLOAT_EQ(holder->GetChild(0)->transform().position().z, 731.3f);
  // The index counts parts laid so far, not those present: two were laid, one is left.
  EXPECT_EQ(road.mapCurIndex, 2);
}

TEST(RoadTest, PooledPartsLeapfrogFromTheSecondMarkerOn) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  MapGenController* road = nullptr;
  GameObject* holder = nullptr;
  {
    // The fields are filled in while the scope is open; the parts are counted only after it
    // closes, when the component has built them from those fields.
    engine::BuildScope scope;
    GameObject* object = GameObject::Create("PooledRoad");
    // An origin away from zero shows that parts are placed relative to their object.
    object->transform().localPosition = {0, 0, 5000};
    holder = GameObject::Create("Parts", object);
    road = object->AddComponent<MapGenController>();
    road->genMethod = GenMethod::Pooling;
    road->mapName = MapName::Desert;
    road->partTemplate = engine::Ref<GameObject>(RidePrefabs::Current().RoadPart(MAP_TYPE::DESERT, MAP_TIME::NOON));
    road->mapHolder = engine::Ref<GameObject>(holder);
  }
  ASSERT_EQ(holder->childCount(), 2u);
  GameObject* first = holder->GetChild(0);
  // The two parts start at 5000 and 5648. The first call moves nothing; the second takes the rear
  // part over the other one to 5000 + 2 * 648 = 6296 and makes it the last child.
  road->GenNextPart();
  EXPECT_EQ(holder->GetChild(0), first);
  road->GenNextPart();
  EXPECT_EQ(holder->GetChild(1), first);
  EXPECT_FLOAT_EQ(first->transform().position().z, 5000 + 648 * 2);
  EXPECT_EQ(MapGenController::Instance(), road);  // the newer one took over
}

TEST(RoadTest, AParticleTypeWithoutATemplateOnlyWarns) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  ParticleManager::Instance()->PlayParticle(ParticleType::BikeUnlock, {});
  EXPECT_TRUE(ride.log.Contains("Particle 'BikeUnlock' not found."));
}

// In the winter case the level's own map is still the highway, so snow chosen by the level instead
// of the loaded scene would fail here.
TEST(RoadTest, SnowFollowsTheMapThatWasLoaded) {
  struct Case {
    MAP_TYPE scene;
    bool snow;
  };
  // Liberty level 2 is a highway level; its ride may be drawn onto another map.
  for (Case c : {Case{MAP_TYPE::WINTER, true}, Case{MAP_TYPE::HIGHWAY, false}, Case{MAP_TYPE::CITY, false}}) {
    RideSandbox ride;
    ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 2, c.scene));
    EXPECT_EQ(Snow(ride).isPlaying(), c.snow) << EnumName(c.scene);
    ride.Run(1);
    EXPECT_EQ(Snow(ride).particleCount() > 100, c.snow) << EnumName(c.scene);
  }
}

TEST(RoadTest, EdgeSparksStopWithACrashOrAPause) {
  for (bool crash : {true, false}) {
    SCOPED_TRACE(crash ? "crash" : "pause");
    RideSandbox ride;
    ASSERT_TRUE(ride.StartEmptyRoad());
    BikeController& bike = ride.Bike();
    engine::Vec3 p = bike.GetPosition();
    // Close to the right edge and steering further right, the bike rubs along it and throws
    // sparks; the assertion below makes sure there are some to stop.
    bike.transform().SetPosition({6.9f, p.y, p.z});
    bike.currentSpeed = 40;
    ride.Input().SteerRightPressed(true);
    ride.Run(0.8f);
    ASSERT_GT(PlayingCopies(ParticleType::BikeRub), 0);
    if (crash) {
      bike.currentSpeed = 100;
      bike.OnCrash();
    } else {
      ride.Level().OnPause();
    }
    ride.Run(0.6f);
    EXPECT_EQ(PlayingCopies(ParticleType::BikeRub), 0);
  }
}

TEST(RoadTest, PlayedParticlesGoBackToThePoolAfterTheirDurationAndLongestLife) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartEmptyRoad());
  ParticleManager& particles = *ParticleManager::Instance();
  GameObject* holder = particles.Holder.Get();
  particles.PlayParticle(ParticleType::FireworkWin, {-7, 0, 100});
  particles.PlayParticle(ParticleType::FireworkWin, {7, 0, 100});
  ASSERT_EQ(holder->childCount(), 2u);
  auto* copy = holder->GetChild(0)->GetComponent<engine::ParticleSystem>();
  EXPECT_EQ(copy->transform().position(), (engine::Vec3{-7, 0, 100}));
  ride.Run(0.5f);
  EXPECT_GT(copy->particleCount(), 0);  // the burst is in the air
  EXPECT_EQ(PlayingCopies(ParticleType::FireworkWin), 2);
  // Half a second has already run, so this wait ends well after the last particle can have died.
  ride.Run(copy->duration + copy->startLifetime.max);
  EXPECT_FALSE(copy->gameObject()->activeSelf());
  EXPECT_EQ(copy->particleCount(), 0);
  particles.PlayParticle(ParticleType::FireworkWin, {0, 0, 200});
  // The count stays at 2 because a finished copy is taken from the pool; a third child would mean
  // that pooling failed.
  EXPECT_EQ(holder->childCount(), 2u);  // a pooled copy played again
  EXPECT_EQ(PlayingCopies(ParticleType::FireworkWin), 1);
}

TEST(RoadTest, TheWinSequenceFiresSevenPairsOfFireworksAheadOfTheBike) {
  RideSandbox ride;
  ASSERT_TRUE(ride.StartCampaignLevel(CAMPAIGN_MODE_TYPE::LIBERTY, 1));
  ride.Level().CompleteLevel();
  GameObject* holder = ParticleManager::Instance()->Holder.Get();
  ASSERT_TRUE(ride.eng.RunUntil([&] { return holder->childCount() > 0; }, 5));
  float startZ = ride.Bike().GetPosition().z;  // when the first pair goes up
  ride.Run(7 * 0.2f);
  // Seven pairs at 0.2 s apart take 1.4 s. Fourteen children mean that no copy was reused, so the
  // first pair had not finished when the last went up.
  ASSERT_EQ(holder->childCount(), 14u);
  for (size_t i = 0; i < 14; ++i) {
    auto* firework = holder->GetChild(i)->GetComponent<engine::ParticleSystem>();
    engine::Vec3 at = firework->transform().position();
    EXPECT_FLOAT_EQ(std::abs(at.x), 7) << i;
    // Integer division gives both fireworks of a pair the same distance: i = 12 and 13 give pair
    // 6, 50 + 15 * 6 = 140 ahead of startZ.
    EXPECT_NEAR(at.z, startZ + 50 + 15 * static_cast<float>(i / 2), 1.0f) << i;
    EXPECT_GT(firework->particleCount(), 0) << i;
  }
}
