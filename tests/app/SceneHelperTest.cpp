/*
 * Checks how SceneHelper exchanges the one scene that sits beside the main scene, and what it
 * reports when that fails. Swap starts the loading coroutine, steps the engine until the callback
 * has stored its answer, and returns the game time that took. The helper lives on an object of the
 * main scene, which no swap unloads, so its coroutine survives the change of the other scene.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

#include "app/SceneHelper.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;
using Orvane::SceneHelper;

namespace {

// The main scene with the scene helper on a runner object, plus a garage and a race scene.
class SceneHelperTest : public ::testing::Test {
 protected:
  SceneHelperTest() {
    eng.scenes().Register("Main", [](engine::Scene&) { GameObject::Create("SceneHelper")->AddComponent<SceneHelper>(); });
    eng.scenes().Register("Garage", [](engine::Scene&) { GameObject::Create("Garage"); });
    eng.scenes().Register("Race", [](engine::Scene&) { GameObject::Create("Road"); });
    eng.scenes().LoadScene("Main");
    eng.Step(1.0f / 60);
  }

  // Runs one swap to its result; the game seconds it took, or nothing when no result came.
  std::optional<float> Swap(const std::string& scene) {
    // Cleared so that an earlier answer cannot end the wait. A failed load still returns a time;
    // the outcome is in result, and nullopt means that no callback came within 20 s.
    result.reset();
    double start = eng.time().time;
    SceneHelper::Instance()->StartRoutine(SceneHelper::DOLoadScene(scene, [this](bool ok) { result = ok; }));
    if (!eng.RunUntil([this] { return result.has_value(); }, 20.0f)) return std::nullopt;
    return static_cast<float>(eng.time().time - start);
  }

  std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (int i = 0; i < eng.scenes().sceneCount(); ++i) names.push_back(eng.scenes().GetSceneAt(i)->name());
    return names;
  }

  // The engine is declared last and so destroyed first, while the members its callbacks write to
  // still exist.
  engine::LogCapture logs;
  std::optional<bool> result;
  engine::Engine eng;
};

TEST_F(SceneHelperTest, FirstSwapLoadsBesideTheMainSceneAndMakesItActive) {
  auto took = Swap("Garage");
  ASSERT_TRUE(took);
  EXPECT_TRUE(*result);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Main", "Garage"}));
  EXPECT_EQ(eng.scenes().GetActiveScene()->name(), "Garage");
  EXPECT_GE(*took, 0.75f);
  EXPECT_TRUE(logs.Contains("OnSceneLoaded: Garage"));
}

TEST_F(SceneHelperTest, SwapUnloadsTheOldSceneBeforeLoadingTheNewOne) {
  ASSERT_TRUE(Swap("Garage"));
  bool together = false;
  // Subscribed after the garage is in place, since the garage's own load would otherwise set the
  // flag.
  eng.scenes().sceneLoaded.Subscribe([&](engine::Scene&) {
    together = together || eng.scenes().GetSceneByName("Garage") != nullptr;
  });
  auto took = Swap("Race");
  ASSERT_TRUE(took);
  EXPECT_TRUE(*result);
  EXPECT_FALSE(together);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Main", "Race"}));
  // Replacing a scene takes at least 1 s, against 0.75 s for the first swap, which has nothing to
  // unload.
  EXPECT_GE(*took, 1.0f);
  EXPECT_TRUE(logs.Contains("OnSceneUnloaded: Garage"));
}

TEST_F(SceneHelperTest, UnknownSceneReportsFailure) {
  ASSERT_TRUE(Swap("Nowhere"));
  EXPECT_FALSE(*result);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Main"}));
}

TEST_F(SceneHelperTest, ASceneWhoseBuilderThrowsReportsFailure) {
  eng.scenes().Register("Broken", [](engine::Scene&) {
    GameObject::Create("Half");
    throw std::runtime_error("boom");
  });
  ASSERT_TRUE(Swap("Garage"));
  ASSERT_TRUE(Swap("Broken"));
  EXPECT_FALSE(*result);
  // The garage was unloaded before the build was tried, so a failure leaves the main scene alone,
  // without the half-built objects.
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Main"}));
  EXPECT_EQ(GameObject::Find("Half"), nullptr);
}

TEST_F(SceneHelperTest, SwapWithoutCallbackJustEnds) {
  SceneHelper::Instance()->StartRoutine(SceneHelper::DOLoadScene("Garage", {}));
  // With no callback there is no answer to wait for, so a fixed time is run. The routine must pass
  // over the empty callback.
  eng.RunFor(3.0f);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Main", "Garage"}));
}

TEST_F(SceneHelperTest, IsLoadedIsSetOneFrameAfterALoad) {
  // Raised first, so that the check below proves the load lowers it.
  SceneHelper::isLoaded = true;
  SceneHelper::Instance()->StartRoutine(SceneHelper::DOLoadScene("Garage", {}));
  ASSERT_TRUE(eng.RunUntil([this] { return eng.scenes().GetSceneByName("Garage") != nullptr; }, 5.0f));
  EXPECT_FALSE(SceneHelper::isLoaded);
  eng.Step(1.0f / 60);
  EXPECT_TRUE(SceneHelper::isLoaded);
}

TEST_F(SceneHelperTest, UnloadReturnsToTheMainScene) {
  ASSERT_TRUE(Swap("Garage"));
  // Index 1 is the garage; index 0 is the main scene.
  SceneHelper::Unload(1);
  eng.RunFor(2.0f);
  EXPECT_EQ(SceneNames(), (std::vector<std::string>{"Main"}));
  EXPECT_EQ(eng.scenes().GetActiveScene()->name(), "Main");
}

}  // namespace
