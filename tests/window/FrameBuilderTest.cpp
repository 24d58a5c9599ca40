#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/math/Mathf.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RenderWorld.h"

using engine::GameObject;
using engine::Vec3;

namespace {

class FrameBuilderTest : public ::testing::Test {
 protected:
  FrameBuilderTest() {
    eng.scenes().Register("Race", [](engine::Scene&) {});
    eng.scenes().LoadScene("Race");
    engine::MeshBuilder b;
    b.Box({0, 0, 0}, {1, 1, 1});
    cube = b.Build();
    b.Sphere({0, 0, 0}, 1);
    ball = b.Build();
    camera = GameObject::Create("Camera")->AddComponent<engine::Camera>();
  }

  engine::MeshRenderer* Place(const std::shared_ptr<const engine::Mesh>& mesh, Vec3 at, engine::Color paint = {1, 1, 1}) {
    auto* object = GameObject::Create("Thing");
    object->transform().localPosition = at;
    return object->AddComponent<engine::MeshRenderer>(engine::Model{mesh, {{"ShinyColor", paint}}});
  }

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
  camera->layerCullDistances[9] = 200;
  Place(ball, {0, 0, 5})->gameObject()->SetActive(false);
  engine::RenderFrame frame = Build();
  ASSERT_EQ(frame.views[0].batches.size(), 1u);
  EXPECT_EQ(frame.views[0].batches[0].instances.size(), 2u);
}

TEST_F(FrameBuilderTest, NothingPastTheEndOfTheFogIsDrawn) {
  auto* settings = GameObject::Create("Settings")->AddComponent<engine::RenderSettings>();
  settings->fog = true;
  settings->fogEndDistance = 100;
  Place(cube, {0, 0, 90});
  Place(cube, {0, 0, 150});
  ASSERT_EQ(Build().views[0].batches.size(), 1u);
  EXPECT_EQ(Build().views[0].batches[0].instances.size(), 1u);
  settings->fog = false;
  EXPECT_EQ(Build().views[0].batches[0].instances.size(), 2u);
}

TEST_F(FrameBuilderTest, TakesTheActiveScenesAtmosphereTheSunAndTheNearestLights) {
  eng.scenes().Register("Garage", [](engine::Scene&) {
    GameObject::Create("Settings")->AddComponent<engine::RenderSettings>()->skyColor = {0, 1, 0};
  });
  auto op = eng.scenes().LoadSceneAsync("Garage");
  eng.RunUntil([&] { return op->isDone; }, 2);
  GameObject::Create("Settings")->AddComponent<engine::RenderSettings>()->skyColor = {1, 0, 0};

  auto* sun = GameObject::Create("Sun")->AddComponent<engine::Light>();
  sun->color = {1, 0.5f, 0};
  sun->intensity = 2;
  sun->transform().SetLocalEulerAngles({90, 0, 0});  // straight down
  for (int i = 0; i < 10; ++i) {
    auto* lamp = GameObject::Create("Lamp")->AddComponent<engine::Light>();
    lamp->type = engine::LightType::Point;
    lamp->range = 5;
    lamp->transform().localPosition = {0, 0, 10.0f * (10 - i)};  // the last made is the nearest
  }
  engine::RenderFrame frame = Build();
  EXPECT_EQ(frame.atmosphere.skyColor, engine::Color(1, 0, 0));  // Race is the active scene
  ASSERT_TRUE(frame.hasSun);
  EXPECT_EQ(frame.sunColor, engine::Color(2, 1, 0));
  EXPECT_NEAR(frame.sunDirection.y, -1, 1e-5f);
  ASSERT_EQ(frame.lights.size(), static_cast<size_t>(engine::RenderFrame::kMaxLights));
  EXPECT_FLOAT_EQ(frame.lights.front().position.z, 10);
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
  EXPECT_NEAR(frame.views[0].projection.at(1, 1), f40, 1e-4f);
}
