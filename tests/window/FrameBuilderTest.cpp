/*
 * Checks how FrameBuilder turns a scene into a RenderFrame: which objects are left out, how copies
 * of a mesh share a batch, in what order batches go out, and which lights and particles come
 * along. Each test places objects in the fixture's Race scene, calls Build and reads the resulting
 * lists, with no window involved. The fixture's camera stands at the origin looking along +z, so
 * an object's z is its distance along the view and a negative z is behind it.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

using engine::GameObject;
using engine::Vec3;

namespace {

class FrameBuilderTest : public ::testing::Test {
 protected:
  FrameBuilderTest() {
    eng.scenes().Register("Race", [](engine::Scene&) {});
    // A scene has to be active before the camera and the placed objects are created, since Build
    // is given the active scene.
    eng.scenes().LoadScene("Race");
    engine::MeshBuilder b;
    b.Box({0, 0, 0}, {1, 1, 1});
    cube = b.Build();
    b.Sphere({0, 0, 0}, 1);
    ball = b.Build();
    camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
  }

  // Puts one copy of a mesh in the scene. The paint arrives as the copy's slotColors[0]; an alpha
  // below 1 makes the copy translucent. The returned renderer lets a test disable it or reach its
  // object.
  engine::MeshRenderer* Place(const std::shared_ptr<const engine::Mesh>& mesh, Vec3 at, engine::Color paint = {1, 1, 1}) {
    auto* object = GameObject::Create("Thing");
    object->transform().localPosition = at;
    return object->AddComponent<engine::MeshRenderer>(engine::Model{mesh, {{"ShinyColor", paint}}});
  }

  // Works the frame out afresh from the scene's present state, so a test may change a setting and
  // call it again.
  engine::RenderFrame Build() {
    return engine::FrameBuilder::Build(eng.Get<engine::RenderWorld>(), eng.scenes().GetActiveScene(), 16.0f / 9);
  }

  engine::Engine eng;
  std::shared_ptr<const engine::Mesh> cube, ball;
  engine::Camera* camera = nullptr;
};

}  // namespace

TEST_F(FrameBuilderTest, CopiesOfAMeshGoOutAsOneInstancedDrawWithTheirOwnColours) {
  Place(cube, {0, 0, 10}, {1, 0, 0});
  Place(ball, {2, 0, 12});
  Place(cube, {-2, 0, 20}, {0, 0, 1});
  engine::RenderFrame frame = Build();
  ASSERT_EQ(frame.views.size(), 1u);
  const auto& batches = frame.views[0].batches;
  // The paint travels with each instance, so a red and a blue cube still share a batch: three
  // objects, two draws.
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].mesh, cube);
  ASSERT_EQ(batches[0].instances.size(), 2u);
  EXPECT_EQ(batches[0].instances[0].slotColors[0], engine::Color(1, 0, 0));
  EXPECT_EQ(batches[0].instances[1].slotColors[0], engine::Color(0, 0, 1));
  EXPECT_EQ(batches[0].instances[1].slotColors[1], engine::Color::White());  // slot without a material
  EXPECT_EQ(batches[0].instances[1].model.TranslationPart(), Vec3(-2, 0, 20));
  EXPECT_EQ(frame.drawCount(), 2u);
}

TEST_F(FrameBuilderTest, HiddenDisabledBehindAndBeyondTheLayerDistanceAreNotDrawn) {
  Place(cube, {0, 0, 10});                                   // drawn
  Place(cube, {0, 0, 12})->gameObject()->SetActive(false);   // inactive object
  Place(cube, {0, 0, 14})->SetEnabled(false);                // disabled renderer
  Place(cube, {0, 0, -10});                                  // behind the camera
  auto* far = Place(cube, {0, 0, 300});                      // beyond its layer's distance
  far->gameObject()->layer = 9;
  Place(cube, {0, 0, 300});                                  // same distance, layer 0: drawn
  // Only layer 9 gets this limit. Of the two cubes at 300, the one on layer 9 is past 200 and
  // dropped, and the other stays, which with the cube at 10 makes two copies.
  camera->layerCullDistances[9] = 200;
  // The only ball in the test: if inactive objects were drawn, it would show up as a second batch.
  Place(ball, {0, 0, 5})->gameObject()->SetActive(false);
  engine::RenderFrame frame = Build();
  ASSERT_EQ(frame.views[0].batches.size(), 1u);
  EXPECT_EQ(frame.views[0].batches[0].instances.size(), 2u);
}

// Fog thickens with the distance along the view, so a cube off to the side farther than the fog's end but short of
// it along the view still shows.
TEST_F(FrameBuilderTest, NothingPastTheEndOfTheFogAlongTheViewIsDrawn) {
  auto* settings = GameObject::Create("Settings")->AddComponent<engine::RenderSettings>();
  settings->fog = true;
  settings->fogEndDistance = 100;
  Place(cube, {0, 0, 90});
  Place(cube, {0, 0, 150});
  // Its straight-line distance is about 104, past the fog's end at 100, but along the view it is
  // only 85 away. Culling by plain distance would lose it.
  Place(cube, {60, 0, 85});
  ASSERT_EQ(Build().views[0].batches.size(), 1u);
  EXPECT_EQ(Build().views[0].batches[0].instances.size(), 2u);
  // Without fog the same end distance no longer hides anything, so the cube at 150 comes back as
  // the third copy.
  settings->fog = false;
  EXPECT_EQ(Build().views[0].batches[0].instances.size(), 3u);
}

TEST_F(FrameBuilderTest, TakesTheActiveScenesAtmosphereTheSunAndTheNearestLights) {
  eng.scenes().Register("Garage", [](engine::Scene&) {
    GameObject::Create("Settings")->AddComponent<engine::RenderSettings>()->skyColor = {0, 1, 0};
  });
  auto op = eng.scenes().LoadSceneAsync("Garage");
  // The load finishes over engine steps, so the engine has to run until it is done. Garage is then
  // loaded beside Race without becoming active, and its green sky must not reach the frame.
  eng.RunUntil([&] { return op->isDone; }, 2);
  GameObject::Create("Settings")->AddComponent<engine::RenderSettings>()->skyColor = {1, 0, 0};

  auto* sun = GameObject::Create("Sun")->AddComponent<engine::Light>();
  sun->color = {1, 0.5f, 0};
  sun->intensity = 2;
  // Lights shine along their local +z; a quarter turn about x points that at -y.
  sun->transform().SetLocalEulerAngles({90, 0, 0});  // straight down
  for (int i = 0; i < 10; ++i) {
    auto* lamp = GameObject::Create("Lamp")->AddComponent<engine::Light>();
    lamp->type = engine::LightType::Point;
    lamp->range = 5;
    // The lamps stand at z = 100, 90 and so on down to 10, so taking them in the order they were
    // made would keep the wrong ones.
    lamp->transform().localPosition = {0, 0, 10.0f * (10 - i)};  // the last made is the nearest
  }
  engine::RenderFrame frame = Build();
  EXPECT_EQ(frame.atmosphere.skyColor, engine::Color(1, 0, 0));  // Race is the active scene
  ASSERT_TRUE(frame.hasSun);
  // The frame carries colour times intensity, not clamped to 1: (1, 0.5, 0) x 2 = (2, 1, 0).
  EXPECT_EQ(frame.sunColor, engine::Color(2, 1, 0));
  EXPECT_NEAR(frame.sunDirection.y, -1, 1e-5f);
  ASSERT_EQ(frame.lights.size(), static_cast<size_t>(engine::RenderFrame::kMaxLights));
  EXPECT_FLOAT_EQ(frame.lights.front().position.z, 10);
  // Nearest first, the list runs from 10 to 80; the lamps at 90 and 100 don't fit.
  EXPECT_FLOAT_EQ(frame.lights.back().position.z, 80);
}

TEST_F(FrameBuilderTest, CamerasDrawInDepthOrderAndADisabledOneNotAtAll) {
  auto* crashCam = GameObject::Create("CrashCam")->AddComponent<engine::Camera>();
  crashCam->depth = -1;
  crashCam->fieldOfView = 40;
  auto* spare = GameObject::Create("Spare")->AddComponent<engine::Camera>();
  spare->SetEnabled(false);
  engine::RenderFrame frame = Build();
  ASSERT_EQ(frame.views.size(), 2u);
  float f40 = 1.0f / std::tan(20 * engine::Mathf::kDeg2Rad);
  // This entry of the projection is 1 / tan(half the field of view), about 2.75 for 40 degrees. It
  // tells that the crash camera, with its lower depth, is drawn first although it was made after
  // the fixture's camera.
  EXPECT_NEAR(frame.views[0].projection.at(1, 1), f40, 1e-4f);
}

TEST_F(FrameBuilderTest, SeeThroughCopiesGoOutAfterTheOpaqueOnesInBatchesOfTheirOwn) {
  Place(ball, {0, 0, 10}, {1, 1, 1, 0.35f});
  Place(cube, {0, 0, 14}, {1, 0, 0});
  Place(cube, {2, 0, 12}, {1, 0, 0, 0.5f});
  Place(ball, {-2, 0, 12});
  engine::RenderFrame frame = Build();
  const auto& batches = frame.views[0].batches;
  ASSERT_EQ(batches.size(), 4u);
  struct Expected {
    bool translucent;
    size_t copies;
  };
  // Each mesh is placed once opaque and once see-through. Grouping by mesh alone would give two
  // batches of two copies instead of these four.
  const Expected expected[] = {{false, 1}, {false, 1}, {true, 1}, {true, 1}};
  for (size_t i = 0; i < batches.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(batches[i].translucent, expected[i].translucent);
    EXPECT_EQ(batches[i].instances.size(), expected[i].copies);
    for (const auto& copy : batches[i].instances) EXPECT_EQ(copy.slotColors[0].a < 1, batches[i].translucent);
  }
}

TEST_F(FrameBuilderTest, AMeshWithSeeThroughVerticesIsBlendedWhateverItsPaint) {
  engine::MeshBuilder b;
  b.SetColor({1, 1, 1, 0.3f}).FlatGlow({0, 0, 0}, 2, 2);
  // The paint is opaque here; only the vertex alpha of 0.3 makes the mesh see-through. It is also
  // placed first and nearer, so neither of these can be what puts it after the cube.
  Place(b.Build(), {0, 0, 10});
  Place(cube, {0, 0, 14});
  engine::RenderFrame frame = Build();
  const auto& batches = frame.views[0].batches;
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_FALSE(batches[0].translucent);
  EXPECT_TRUE(batches[1].translucent);
  EXPECT_TRUE(batches[1].mesh->seeThrough());
}

TEST_F(FrameBuilderTest, EachBatchNamesTheLocalLightsThatReachItsCopies) {
  auto lamp = [](Vec3 at, engine::LightType type, float range) {
    auto* light = GameObject::Create("Lamp")->AddComponent<engine::Light>();
    light->type = type;
    light->range = range;
    light->transform().localPosition = at;
    return light;
  };
  lamp({0, 0, 10}, engine::LightType::Point, 5);
  lamp({0, 0, 50}, engine::LightType::Spot, 20);  // shines along +z, away from what lies nearer
  Place(cube, {0, 0, 12});   // by the point light
  Place(cube, {1, 0, 9});    // by it too: the same draw
  // Its centre is 20 from the spot light, no farther than the range, so it is the light's
  // direction that rules it out.
  Place(cube, {0, 0, 30});   // out of the point light's range, behind the spot light
  Place(cube, {0, 0, 60});   // in front of the spot light
  Place(cube, {0, 0, 65.4f});  // its corner is within the spot light's range
  engine::RenderFrame frame = Build();
  ASSERT_EQ(frame.lights.size(), 2u);
  // A batch's lights value is a bit mask in which bit i stands for frame.lights[i]. The order of
  // the two lights isn't assumed: the point light's bit is looked up, and as the bits are 1 and 2,
  // the other is 3 minus it.
  uint32_t point = frame.lights[0].type == engine::LightType::Point ? 1u : 2u, spot = 3u - point;
  std::map<uint32_t, size_t> copiesByLights;
  // Copies are summed by mask because batches of different meshes or paints could share one; the
  // test cares about who is lit, not how many draws there are.
  for (const auto& batch : frame.views[0].batches) copiesByLights[batch.lights] += batch.instances.size();
  EXPECT_EQ(copiesByLights, (std::map<uint32_t, size_t>{{0u, 1u}, {point, 2u}, {spot, 2u}}));
}

TEST_F(FrameBuilderTest, CopiesThatLightsWorkedOutPerVertexReachAreDrawnCutIntoCells) {
  engine::MeshBuilder b;
  // A quad of 4 x 4 with cells of 1 is large enough to be cut. The cut version is a mesh of its
  // own, reached through cells(), so that light worked out at the vertices has vertices in the
  // middle of the floor to land on.
  b.SetCellSize(1).FlatQuad({0, 0, 0}, 4, 4);
  std::shared_ptr<const engine::Mesh> floor = b.Build();
  auto lamp = [](Vec3 at, engine::LightRenderMode mode) {
    auto* light = GameObject::Create("Lamp")->AddComponent<engine::Light>();
    light->type = engine::LightType::Point;
    light->range = 5;
    light->renderMode = mode;
    light->transform().localPosition = at;
  };
  lamp({0, 3, 10}, engine::LightRenderMode::PerVertex);
  lamp({0, 3, 30}, engine::LightRenderMode::PerPixel);
  Place(floor, {0, 0, 10});  // under the per-vertex lamp
  Place(floor, {0, 0, 30});  // under the per-pixel one
  Place(floor, {0, 0, 50});  // in the dark
  Place(cube, {1, 0, 10});   // nothing to cut: as it is
  Place(cube, {1, 0, 50});   // in the dark, yet in the same draw: out of reach the light adds nothing
  engine::RenderFrame frame = Build();
  ASSERT_EQ(frame.lights.size(), 2u);
  uint32_t perVertex = frame.lights[0].perVertex ? 1u : 2u;
  EXPECT_EQ(frame.perVertexLights(), perVertex);
  std::map<std::pair<const engine::Mesh*, uint32_t>, size_t> copies;
  for (const auto& batch : frame.views[0].batches) copies[{batch.mesh.get(), batch.lights}] += batch.instances.size();
  // The key holds the mesh as well as the mask, since the floor under the per-vertex lamp must go
  // out as its cut version while the other two floors stay whole. The two cubes share one mesh and
  // mask.
  EXPECT_EQ(copies, (std::map<std::pair<const engine::Mesh*, uint32_t>, size_t>{{{floor->cells().get(), perVertex}, 1u},
                                                                                {{floor.get(), 3u - perVertex}, 1u},
                                                                                {{floor.get(), 0u}, 1u},
                                                                                {{cube.get(), perVertex}, 2u}}));
}

TEST_F(FrameBuilderTest, AMeshWhollyBeyondItsDetailsReachIsDrawnAsItsFarCopy) {
  engine::MeshBuilder b;
  b.Box({0, 0, 0}, {1, 1, 1});
  // The reach covers what is added after it, so the small box is the detail and the large one
  // stays in the far copy.
  b.SetDetailReach(20).Box({0, 1, 0}, {0.2f, 0.2f, 0.2f});
  std::shared_ptr<const engine::Mesh> detailed = b.Build();
  Place(detailed, {0, 0, 10});
  // Its centre is past the reach of 20, so a test of the centre alone would already switch it to
  // the far copy.
  Place(detailed, {0, 0, 20.5f});  // its nearest part is still within reach
  Place(detailed, {0, 0, 40});
  engine::RenderFrame frame = Build();
  std::map<const engine::Mesh*, size_t> copies;
  for (const auto& batch : frame.views[0].batches) copies[batch.mesh.get()] += batch.instances.size();
  EXPECT_EQ(copies, (std::map<const engine::Mesh*, size_t>{{detailed.get(), 2u}, {detailed->far().get(), 1u}}));
}

TEST_F(FrameBuilderTest, ParticlesGoOutInOneBatchPerBlendKindTheAlphaOnesFarthestFirst) {
  auto emitter = [](Vec3 at, engine::ParticleBlend blend, int count) {
    auto* system = GameObject::Create("Emitter")->AddComponent<engine::ParticleSystem>();
    system->transform().localPosition = at;
    system->blend = blend;
    // With no steady rate, no speed and a long life, one burst leaves exactly count particles,
    // still at the emitter's position when the frame is built.
    system->rateOverTime = 0;
    system->startSpeed = {0, 0};
    system->bursts = {{0, count}};
    system->startLifetime = {10, 10};
    system->Play();
    return system;
  };
  emitter({0, 0, 10}, engine::ParticleBlend::Additive, 3);
  emitter({1, 0, 30}, engine::ParticleBlend::Additive, 2);
  emitter({0, 0, 8}, engine::ParticleBlend::Alpha, 1);
  emitter({0, 1, 20}, engine::ParticleBlend::Alpha, 1);
  emitter({0, 0, -10}, engine::ParticleBlend::Alpha, 4);  // behind the camera
  // Play alone doesn't fill the system: the bursts go off as the engine steps.
  eng.Step(1.0f / 60);
  engine::RenderFrame frame = Build();
  const auto& particles = frame.views[0].particles;
  ASSERT_EQ(particles.size(), 2u);
  EXPECT_EQ(particles[0].blend, engine::ParticleBlend::Alpha);
  ASSERT_EQ(particles[0].quads.size(), 2u);
  // Alpha blending depends on what is already behind, so the farther quad has to go first, though
  // its emitter was made second. The four behind the camera are gone.
  EXPECT_FLOAT_EQ(particles[0].quads[0].position.z, 20);
  EXPECT_FLOAT_EQ(particles[0].quads[1].position.z, 8);
  EXPECT_EQ(particles[1].blend, engine::ParticleBlend::Additive);
  // Adding light gives the same sum in any order, so both additive emitters simply share a batch:
  // 3 + 2 quads.
  EXPECT_EQ(particles[1].quads.size(), 5u);
  EXPECT_EQ(frame.drawCount(), 2u);
}
