/*
 * Pins down which component a singleton type reports as its Instance, and when that is cleared: on
 * a duplicate, on destruction, on a scene load and on quit. Instance is reached through the type
 * rather than the engine, while the components live in the fixture's scenes. Removal is checked
 * after an engine step, since a destroyed object need not be gone before that.
 */
#include <gtest/gtest.h>

#include "core/pool/PersistentSingleton.h"
#include "core/pool/Singleton.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;

namespace {

// Each type passes itself to its base, so each gets an Instance of its own. Manager keeps the
// first component, Latest follows the newest, and Survivor outlives its scene.
struct Manager : Orvane::Singleton<Manager> {};
struct Survivor : Orvane::PersistentSingleton<Survivor> {};
struct Latest : Orvane::StaticInstance<Latest> {};

// A component class a singleton builds on, counting its own steps.
struct Counted : engine::Component {
  // Static counts can still be read after the component is gone. The exact values expected below
  // hold because a single test creates a CountedManager.
  inline static int awakes = 0, destroys = 0, quits = 0;
  void Awake() override { ++awakes; }
  void OnDestroy() override { ++destroys; }
  void OnApplicationQuit() override { ++quits; }
};
struct CountedManager : Orvane::StaticInstance<CountedManager, Counted> {};

class SingletonTest : public ::testing::Test {
 protected:
  SingletonTest() {
    eng.scenes().Register("Main", [](engine::Scene&) {});
    eng.scenes().Register("Other", [](engine::Scene&) {});
    eng.scenes().LoadScene("Main");
  }
  engine::Engine eng;
};

TEST_F(SingletonTest, DuplicateDestroysItselfAndLeavesTheFirstAsInstance) {
  Manager* first = GameObject::Create("First")->AddComponent<Manager>();
  GameObject* duplicate = GameObject::Create("Duplicate");
  // The result is not kept, because this component's object removes itself by the next step.
  duplicate->AddComponent<Manager>();
  EXPECT_EQ(Manager::Instance(), first);

  eng.Step(1.0f / 60);
  EXPECT_EQ(GameObject::Find("Duplicate"), nullptr);
  EXPECT_EQ(Manager::Instance(), first);
}

TEST_F(SingletonTest, DestroyingTheInstanceClearsIt) {
  Manager* only = GameObject::Create("Only")->AddComponent<Manager>();
  ASSERT_EQ(Manager::Instance(), only);
  GameObject::Destroy(only->gameObject());
  eng.Step(1.0f / 60);
  EXPECT_EQ(Manager::Instance(), nullptr);
}

TEST_F(SingletonTest, StaticInstanceTakesTheLatestAndOnlyTheLatestGoingClearsIt) {
  Latest* first = GameObject::Create("A")->AddComponent<Latest>();
  Latest* second = GameObject::Create("B")->AddComponent<Latest>();
  EXPECT_EQ(Latest::Instance(), second);

  // The older component is no longer the Instance, so its end must leave the newer one registered.
  GameObject::Destroy(first->gameObject());
  eng.Step(1.0f / 60);
  EXPECT_EQ(Latest::Instance(), second);

  GameObject::Destroy(second->gameObject());
  eng.Step(1.0f / 60);
  EXPECT_EQ(Latest::Instance(), nullptr);
}

TEST_F(SingletonTest, ARequiredManagerThatIsMissingIsLoggedOnceUntilOneHasComeAndGone) {
  engine::LogCapture log;
  EXPECT_EQ(Manager::Required("saving"), nullptr);
  // Still the same absence, so this call returns null without adding a second error.
  EXPECT_EQ(Manager::Required("saving again"), nullptr);
  ASSERT_EQ(log.CountLevel(engine::LogLevel::Error), 1);
  EXPECT_EQ(log.Lines()[0].message, "Manager.Instance is NULL! (saving)");

  Manager* manager = GameObject::Create("Only")->AddComponent<Manager>();
  EXPECT_EQ(Manager::Required("saving"), manager);
  GameObject::Destroy(manager->gameObject());
  eng.Step(1.0f / 60);
  // A manager has been present in between, which arms the error again: the total goes from 1 to 2.
  EXPECT_EQ(Manager::Required("loading"), nullptr);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Error), 2);
  EXPECT_TRUE(log.Contains("Manager.Instance is NULL! (loading)"));
}

TEST_F(SingletonTest, TheClassASingletonBuildsOnKeepsItsOwnSteps) {
  CountedManager* manager = GameObject::Create("Counted")->AddComponent<CountedManager>();
  // One count shows that the singleton's own Awake still runs the one in Counted.
  EXPECT_EQ(Counted::awakes, 1);
  EXPECT_EQ(CountedManager::Instance(), manager);
  eng.Quit();
  EXPECT_EQ(Counted::quits, 1);
  EXPECT_EQ(CountedManager::Instance(), nullptr);
  eng.Step(1.0f / 60);
  EXPECT_EQ(Counted::destroys, 1);
}

TEST_F(SingletonTest, PersistentSingletonSurvivesASceneLoad) {
  Survivor* survivor = GameObject::Create("Survivor")->AddComponent<Survivor>();
  // An ordinary object would go with the old scene; this one must already sit in the persistent
  // scene.
  eng.scenes().LoadScene("Other");
  eng.Step(1.0f / 60);
  EXPECT_EQ(Survivor::Instance(), survivor);
  EXPECT_EQ(survivor->gameObject()->scene(), &eng.scenes().PersistentScene());
}

TEST_F(SingletonTest, QuitClearsTheInstance) {
  GameObject::Create("Only")->AddComponent<Manager>();
  eng.Quit();
  EXPECT_EQ(Manager::Instance(), nullptr);
}

}  // namespace
