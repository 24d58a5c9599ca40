/*
 * Checks loading, unloading and activating scenes next to a main scene that stays loaded. The
 * fixture registers a builder function for each scene name, and an asynchronous load runs that
 * builder after some frames of progress. Tests hold the returned operation and step the engine
 * until it is done, then look at the scene list, the notifications and the lifecycle calls noted
 * in log. Loads here add a scene, so Main keeps index 0 and the loaded scene gets index 1.
 */
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;

namespace {

class SceneTest : public ::testing::Test {
 protected:
  SceneTest() {
    scenes.Register("Main", [](engine::Scene&) { GameObject::Create("Manager"); });
    // The builder runs later, during a load, and hands the Recorder a pointer to the fixture's
    // log, so it captures this.
    scenes.Register("Garage", [this](engine::Scene&) {
      GameObject::Create("Car")->AddComponent<Recorder>(&log, "car");
    });
    scenes.Register("Race", [](engine::Scene&) { GameObject::Create("Road"); });
    scenes.LoadScene("Main");
  }

  // Steps frames until the operation is done; returns the frames it took.
  int StepUntilDone(const std::shared_ptr<engine::AsyncOperation>& op, std::vector<float>* progress = nullptr) {
    int frames = 0;
    // The limit of 100 frames turns an operation that never ends into a failed expectation instead
    // of a hanging test.
    while (!op->isDone && frames < 100) {
      eng.Step(1.0f / 60);
      ++frames;
      // Read after the step, so the last entry belongs to the frame in which the operation
      // finished.
      if (progress) progress->push_back(op->progress);
    }
    return frames;
  }

  std::vector<std::string> log, loaded, unloaded;  // outlive the engine and its notifications
  engine::Engine eng;
  // Bound to a part of eng, so it has to be declared after it: members are initialised in order of
  // declaration.
  engine::SceneManager& scenes = eng.scenes();
};

}  // namespace

TEST_F(SceneTest, AdditiveLoadReportsProgressOverFramesThenBuildsTheScene) {
  scenes.sceneLoaded.Subscribe([&](engine::Scene& s) { loaded.push_back(s.name()); });
  auto op = scenes.LoadSceneAsync("Garage");
  ASSERT_TRUE(op);
  std::vector<float> progress;
  StepUntilDone(op, &progress);
  // Stops the test before size() - 2 could wrap around on a short list.
  ASSERT_GE(progress.size(), 3u);
  EXPECT_FLOAT_EQ(progress[progress.size() - 2], 0.9f);
  EXPECT_FLOAT_EQ(progress.back(), 1.0f);
  EXPECT_EQ(scenes.sceneCount(), 2);
  EXPECT_EQ(scenes.GetSceneAt(1)->name(), "Garage");
  // Adding a scene does not make it the active one.
  EXPECT_EQ(scenes.GetActiveScene()->name(), "Main");
  EXPECT_EQ(loaded, (std::vector<std::string>{"Garage"}));
  // Update calls are missing from the list because recordFrames is off by default.
  EXPECT_EQ(log, (std::vector<std::string>{"car:Awake", "car:OnEnable", "car:Start"}));
}

TEST_F(SceneTest, HeldActivationStopsAtNinetyPercent) {
  auto op = scenes.LoadSceneAsync("Garage");
  // Set before the first step, so the load cannot activate the scene beforehand. It then stays at
  // 0.9 through 30 frames until the flag is given back.
  op->allowSceneActivation = false;
  eng.RunFor(0.5f);
  EXPECT_FLOAT_EQ(op->progress, 0.9f);
  EXPECT_FALSE(op->isDone);
  op->allowSceneActivation = true;
  StepUntilDone(op);
  EXPECT_EQ(scenes.sceneCount(), 2);
}

TEST_F(SceneTest, UnknownSceneGivesNoOperation) {
  engine::LogCapture capture;
  EXPECT_EQ(scenes.LoadSceneAsync("Nowhere"), nullptr);
  // With Main alone loaded, index 5 names no scene.
  EXPECT_EQ(scenes.UnloadSceneAsync(5), nullptr);
}

TEST_F(SceneTest, UnloadDestroysTheSceneObjectsAndNotifies) {
  StepUntilDone(scenes.LoadSceneAsync("Garage"));
  // A Ref tests false once its object is destroyed, so it can be asked after the unload where a
  // plain pointer could not.
  engine::Ref<GameObject> car(GameObject::Find("Car"));
  ASSERT_TRUE(car);
  scenes.sceneUnloaded.Subscribe([&](engine::Scene& s) { unloaded.push_back(s.name()); });
  // Drops the calls noted during the load, leaving just those of the unload to compare.
  log.clear();
  StepUntilDone(scenes.UnloadSceneAsync(1));
  EXPECT_FALSE(car);
  EXPECT_EQ(scenes.sceneCount(), 1);
  EXPECT_EQ(unloaded, (std::vector<std::string>{"Garage"}));
  EXPECT_EQ(log, (std::vector<std::string>{"car:OnDisable", "car:OnDestroy"}));
}

TEST_F(SceneTest, ActiveSceneReceivesNewObjectsAndOnlyLoadedScenesCanBeActive) {
  StepUntilDone(scenes.LoadSceneAsync("Race"));
  engine::Scene* race = scenes.GetSceneByName("Race");
  EXPECT_TRUE(scenes.SetActiveScene(race));
  GameObject* spawned = GameObject::Create("Spawned");
  EXPECT_EQ(spawned->scene(), race);
  // Built directly and not through the manager, so it is no loaded scene and is refused.
  engine::Scene stray("Stray");
  EXPECT_FALSE(scenes.SetActiveScene(&stray));
  StepUntilDone(scenes.UnloadSceneAsync(race));
  // Unloading the active scene makes the remaining one active.
  EXPECT_EQ(scenes.GetActiveScene()->name(), "Main");
}

TEST_F(SceneTest, ObjectsMarkedToSurviveOutliveTheirScene) {
  StepUntilDone(scenes.LoadSceneAsync("Race"));
  GameObject* road = scenes.GetSceneByName("Race")->Find("Road");
  scenes.DontDestroyOnLoad(road);
  engine::Ref<GameObject> ref(road);
  StepUntilDone(scenes.UnloadSceneAsync(1));
  EXPECT_TRUE(ref);
  EXPECT_EQ(GameObject::Find("Road"), road);
  // The surviving object does not keep its old scene in the count.
  EXPECT_EQ(scenes.sceneCount(), 1);
}

TEST_F(SceneTest, NothingDanglesAfterTheEngineGoes) {
  engine::Ref<GameObject> manager(GameObject::Find("Manager"));
  ASSERT_TRUE(manager);
  {
    engine::Engine inner;  // a second engine is current while it lives
    // Create takes no engine, so Y goes to the current one, which is inner at this point.
    inner.scenes().Register("X", [](engine::Scene&) { GameObject::Create("Y"); });
    inner.scenes().LoadScene("X");
    engine::Ref<GameObject> y(GameObject::Find("Y"));
    EXPECT_TRUE(y);
  }
  EXPECT_EQ(&engine::Engine::Current(), &eng);
  EXPECT_TRUE(manager);
}
