#include <gtest/gtest.h>

#include "core/pool/PersistentSingleton.h"
#include "core/pool/Singleton.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"

using engine::GameObject;

namespace {

struct Manager : Orvane::Singleton<Manager> {};
struct Survivor : Orvane::PersistentSingleton<Survivor> {};
struct Latest : Orvane::StaticInstance<Latest> {};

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

TEST_F(SingletonTest, StaticInstanceTakesTheLatest) {
  GameObject::Create("A")->AddComponent<Latest>();
  Latest* second = GameObject::Create("B")->AddComponent<Latest>();
  EXPECT_EQ(Latest::Instance(), second);
}

TEST_F(SingletonTest, PersistentSingletonSurvivesASceneLoad) {
  Survivor* survivor = GameObject::Create("Survivor")->AddComponent<Survivor>();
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
