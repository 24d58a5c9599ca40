/*
 * Runs the loading splash in a real engine with two registered scenes and checks that the fill bar
 * moves first and that the start scene then stands alone in place of the boot scene.
 */
#include <gtest/gtest.h>

#include "screens/UILoadingSplash.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiObject.h"

namespace {

TEST(LoadingSplashTest, LoadsTheStartSceneInPlaceOfTheBootSceneWhileTheBarFills) {
  engine::Engine eng;
  Orvane::UILoadingSplash* splash = nullptr;
  eng.scenes().Register("0_Boot", [&](engine::Scene&) {
    engine::GameObject* root = engine::UiObject::Create("Splash", nullptr);
    splash = root->AddComponent<Orvane::UILoadingSplash>();
    splash->imgFill = engine::UiObject::Create("Fill", root)->AddComponent<engine::Image>();
  });
  eng.scenes().Register("1_MainScene", [](engine::Scene&) { engine::GameObject::Create("Main"); });
  eng.scenes().LoadScene("0_Boot");
  engine::Ref<engine::Image> fill = splash->imgFill;

  // Half a second in, the fill must lie between 0 and 0.9, which rules out a bar that stands still
  // and one that jumps ahead.
  eng.RunFor(0.5f);
  EXPECT_GT(fill->fillAmount(), 0.0f);
  EXPECT_LT(fill->fillAmount(), 0.9f);
  ASSERT_TRUE(eng.RunUntil([&] { return eng.scenes().GetSceneByName("0_Boot") == nullptr; }, 5));
  ASSERT_NE(eng.scenes().GetActiveScene(), nullptr);
  EXPECT_EQ(eng.scenes().GetActiveScene()->name(), "1_MainScene");
  EXPECT_EQ(eng.scenes().sceneCount(), 1);
}

}  // namespace
