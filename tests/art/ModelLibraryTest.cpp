/*
 * Measures the models and lighting that the art code builds, without drawing a picture. A scene
 * name yields a RaceLook, whose scenery and time of day then decide the atmosphere, the sun, the
 * road tiles and the lamps. Mesh bounds stand in for looking at the shapes, and comparing mesh
 * pointers shows that copies share one mesh. The tests that build scene objects create an engine
 * first.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/art/BikeArt.h"
#include "core/art/CarArt.h"
#include "core/art/RaceLook.h"
#include "core/art/RoadArt.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"

using engine::GameObject;

TEST(RaceLookTest, KnowsTheTwelveRaceScenesAndNothingElse) {
  int found = 0;
  for (const char* map : {"highway", "desert", "city", "winter"}) {
    for (const char* time : {"day", "sunset", "night"}) {
      auto look = RaceLook::ForScene(std::string(map) + "_" + time);
      ASSERT_TRUE(look) << map << "_" << time;
      EXPECT_EQ(look->lampsLit(), std::string(time) == "night");
      ++found;
    }
  }
  EXPECT_EQ(found, 12);
  // The near misses cover a missing time, an unknown time, an unknown map and a valid name with
  // something after it, so a match on the beginning is not enough.
  for (const char* other : {"2_GarageScene", "1_MainScene", "highway", "highway_noon", "forest_day", "city_night2"}) {
    EXPECT_FALSE(RaceLook::ForScene(other)) << other;
  }
  auto desert = RaceLook::ForScene("desert_sunset");
  EXPECT_EQ(desert->scenery(), Scenery::Desert);
  EXPECT_EQ(desert->time(), DayTime::Sunset);
}

TEST(RaceLookTest, NightIsDarkerThanDayAndTheFogHidesTheFarPlane) {
  for (Scenery scenery : {Scenery::Highway, Scenery::Desert, Scenery::City, Scenery::Winter}) {
    RaceLook day(scenery, DayTime::Day), night(scenery, DayTime::Night);
    auto brightness = [](engine::Color c) { return c.r + c.g + c.b; };
    EXPECT_GT(brightness(day.atmosphere().skyColor), brightness(night.atmosphere().skyColor) * 3);
    EXPECT_GT(day.sunIntensity(), night.sunIntensity());
    // The fog has to be complete before the far plane, or distant scenery would be cut off at a
    // visible edge.
    EXPECT_TRUE(day.atmosphere().fog);
    EXPECT_LT(day.atmosphere().fogEndDistance, 1000);  // the camera's default far plane
  }
}

TEST(RaceLookTest, BuildsTheScenesSettingsAndSun) {
  engine::Engine eng;
  eng.scenes().Register("winter_night", [](engine::Scene&) { RaceLook::ForScene("winter_night")->Build(); });
  eng.scenes().LoadScene("winter_night");
  auto* settings = GameObject::Find("RenderSettings")->GetComponent<engine::RenderSettings>();
  ASSERT_TRUE(settings);
  EXPECT_EQ(settings->skyColor, RaceLook(Scenery::Winter, DayTime::Night).atmosphere().skyColor);
  auto* sun = GameObject::Find("Sun")->GetComponent<engine::Light>();
  ASSERT_TRUE(sun);
  EXPECT_EQ(sun->type, engine::LightType::Directional);
  EXPECT_LT(sun->transform().forward().y, 0);  // shining down
}

TEST(RoadArtTest, ARoadPartIsTiledFromItsStartToItsLengthWithSharedMeshes) {
  engine::Engine eng;
  auto part = GameObject::CreateDetached("RoadPart");
  RaceLook look(Scenery::City, DayTime::Night);
  // 731.3 / 80 is 9.14, so nine tiles are laid and stretched to fill the length; shared evenly,
  // that is about 81.26 each.
  RoadArt::BuildRoadPart(part.get(), look, 731.3f);
  ASSERT_EQ(part->childCount(), 9u);  // 731.3 / 80, rounded
  std::set<const engine::Mesh*> meshes;
  float end = 0;
  int lamps = 0;
  for (size_t i = 0; i < part->childCount(); ++i) {
    GameObject* tile = part->GetChild(i);
    for (auto* renderer : tile->GetComponentsInChildren<engine::MeshRenderer>(true)) meshes.insert(renderer->mesh.get());
    // A tile reaches from its position over its scaled length. After the loop this holds the end
    // of the last tile, which must meet the part's end without a gap.
    end = tile->transform().localPosition.z + RoadArt::kTileLength * tile->transform().localScale.z;
    lamps += static_cast<int>(tile->GetComponentsInChildren<engine::Light>(true).size());
  }
  EXPECT_EQ(meshes.size(), 3u);  // the road, the rest of the ground and the dressing, shared by every tile
  EXPECT_NEAR(end, 731.3f, 1e-3f);
  EXPECT_GT(lamps, 0);
  // The lamps light per vertex, over a road cut into cells.
  for (auto* light : part->GetComponentsInChildren<engine::Light>(true)) {
    EXPECT_EQ(light->renderMode, engine::LightRenderMode::PerVertex);
  }
  // Per-vertex light is worked out at the corners and blended between them, so a lamp's pool would
  // be lost inside a large undivided face.
  EXPECT_TRUE(RoadArt::Tile(look).mesh->cells());

  auto dayPart = GameObject::CreateDetached("RoadPart");
  RoadArt::BuildRoadPart(dayPart.get(), RaceLook(Scenery::City, DayTime::Day), 80);
  EXPECT_TRUE(dayPart->GetComponentsInChildren<engine::Light>(true).empty());
  auto shortPart = GameObject::CreateDetached("RoadPart");
  // 10 / 80 rounds to 0, so the tile count needs a floor of one, or a short part would have no
  // road.
  RoadArt::BuildRoadPart(shortPart.get(), look, 10);  // shorter than a tile: one squeezed tile
  EXPECT_EQ(shortPart->childCount(), 1u);
}

TEST(RoadArtTest, TheRoadCoversTheLanesAndTheFenceIsOnePanelLong) {
  for (Scenery scenery : {Scenery::Highway, Scenery::Desert, Scenery::City, Scenery::Winter}) {
    RaceLook look(scenery, DayTime::Day);
    const engine::Bounds& b = RoadArt::Tile(look).mesh->bounds();
    // The surface must reach 2 units beyond the centre of the outer lane, to 7.4 on either side.
    EXPECT_LT(b.min.x, -5.4f - 2);  // outer lanes at 5.4 either side
    EXPECT_GT(b.max.x, 5.4f + 2);
    EXPECT_NEAR(b.min.z, 0, 1e-3f);
    EXPECT_NEAR(b.max.z, RoadArt::kTileLength, 1e-3f);
    const engine::Bounds& beside = RoadArt::Dressing(look).mesh->bounds();
    // The middle of the dressing lies near the middle of the tile, at 40 give or take 10, so it is
    // not crowded at one end.
    EXPECT_NEAR(beside.center().z, RoadArt::kTileLength / 2, 10.0f);
  }
  const engine::Bounds& fence = RoadArt::Fence().mesh->bounds();
  EXPECT_NEAR(fence.size().z, RoadArt::kFenceWidth, 0.15f);
  const engine::Bounds& finish = RoadArt::FinishLine().mesh->bounds();
  EXPECT_GT(finish.size().x, 2 * RoadArt::kRoadHalfWidth);
}

TEST(CarArtTest, EachBodyIsOneSharedMeshWhateverItsPaint) {
  std::set<const engine::Mesh*> meshes;
  for (int i = 0; i < CarArt::kBodyCount; ++i) {
    auto body = static_cast<CarArt::Body>(i);
    engine::Model red = CarArt::Car(body, {1, 0, 0});
    engine::Model blue = CarArt::Car(body, {0, 0, 1});
    // The paint belongs to the material, so cars of different colours can share a mesh. The same
    // pointer is expected, not just an equal shape.
    EXPECT_EQ(red.mesh, blue.mesh);
    EXPECT_EQ(red.materials[0].name, "Body");
    EXPECT_EQ(blue.materials[0].color, engine::Color(0, 0, 1));
    const engine::Bounds& b = red.mesh->bounds();
    EXPECT_NEAR(b.min.y, 0, 0.01f) << "wheels on the road";
    EXPECT_GT(b.size().z, 3.5f);
    EXPECT_LT(b.size().x, 3.4f) << "fits a lane";
    meshes.insert(red.mesh.get());
  }
  // A set keeps each pointer once, so reaching the full count proves that no two bodies share a
  // mesh.
  EXPECT_EQ(meshes.size(), static_cast<size_t>(CarArt::kBodyCount));
  // The remainder of a negative number is negative in C++, so index -1 needs wrapping of its own
  // to stay inside the palette. The two indices lie eight apart and must land on the same paint.
  EXPECT_EQ(CarArt::Paint(-1), CarArt::Paint(7));  // round the palette either way
}

TEST(BikeArtTest, TheRiddenBikeHasPaintableBodyGlovesAndHeadlight) {
  engine::Engine eng;
  auto root = GameObject::CreateDetached("Player");
  GameObject* bike = BikeArt::Build(root.get());
  auto* body = bike->FindChild("Body")->GetComponent<engine::MeshRenderer>();
  ASSERT_TRUE(body);
  EXPECT_NE(body->materials[0].name.find("ShinyColor"), std::string::npos);
  GameObject* gloves = bike->FindChild("Gloves");
  ASSERT_EQ(gloves->childCount(), 2u);
  // The renderer sits one level below each glove, on its first child.
  for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(gloves->GetChild(i)->GetChild(0)->GetComponent<engine::MeshRenderer>());
  auto* light = bike->FindChild("HeadLight")->GetComponent<engine::Light>();
  ASSERT_TRUE(light);
  EXPECT_EQ(light->type, engine::LightType::Spot);
  EXPECT_NEAR(BikeArt::Bike().mesh->bounds().min.y, 0, 0.01f);
  // The headlight's pool lies flat on the road ahead of the front wheel, whatever the lamp's tilt.
  GameObject* pool = bike->FindChild("HeadLight")->FindChild("Pool");
  ASSERT_TRUE(pool);
  const engine::Bounds& area = pool->GetComponent<engine::MeshRenderer>()->mesh->bounds();
  for (engine::Vec3 corner : {area.min, area.max}) {
    // TransformPoint includes the tilt of the lamp above it, so the pool's own transform has to
    // cancel that tilt. Opposite corners at the same height show it does, and the 0.03 lift keeps
    // the pool from flickering against the road surface.
    engine::Vec3 onRoad = pool->transform().TransformPoint(corner);
    EXPECT_NEAR(onRoad.y, 0.03f, 1e-3f);
  }
  // The near edge starts beyond 0.3 and the far edge ends before 7, measured along z from the
  // bike's root.
  EXPECT_GT(pool->transform().TransformPoint(area.min).z, 0.3f);
  EXPECT_LT(pool->transform().TransformPoint(area.max).z, 7);
}
