/*
 * Runs a bar and a scene load side by side, with no link between them: the bar takes timeWait
 * seconds to reach its end value however fast the scene loads. The routine holds the new scene
 * back until it is loaded, activates it and then unloads the scene this splash belongs to.
 */
#include "screens/UILoadingSplash.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/tween/TweenManager.h"

namespace Orvane {

namespace {

constexpr float kShownFill = 0.9f;
constexpr float kReadyProgress = 0.9f;
constexpr float kPollSeconds = 0.25f;

}  // namespace

void UILoadingSplash::Start() {
  if (imgFill) {
    imgFill->SetFillAmount(0);
    engine::Ref<engine::Image> fill = imgFill;
    engine::Engine::Current()
        .Get<engine::TweenManager>()
        .TweenFloat(0, kShownFill, timeWait,
                    [fill](float amount) {
                      if (fill) fill->SetFillAmount(amount);
                    })
        .SetTarget(fill.Get());
  }
  StartRoutine(LoadStartScene());
}

void UILoadingSplash::OnDestroy() {
  // The tween could outlive the splash, which goes with its scene, so it is stopped here if the
  // engine still exists.
  if (imgFill && engine::Engine::TryCurrent())
    engine::Engine::Current().Get<engine::TweenManager>().KillTarget(imgFill.Get());
}

engine::Routine UILoadingSplash::LoadStartScene() {
  co_await engine::WaitForSeconds{0.1f};
  engine::SceneManager& scenes = engine::Engine::Current().scenes();
  engine::Scene* bootScene = gameObject()->scene();
  std::shared_ptr<engine::AsyncOperation> load = scenes.LoadSceneAsync(startScene);
  // An unknown scene name ends the routine, and the splash stays on screen.
  if (!load) {
    engine::Log::Error("[UILoadingSplash] No scene named " + startScene);
    co_return;
  }
  // Activation is held while progress is polled every quarter second up to 0.9, then released.
  load->allowSceneActivation = false;
  while (load->progress < kReadyProgress) co_await engine::WaitForSeconds{kPollSeconds};
  load->allowSceneActivation = true;
  while (!load->isDone) co_await engine::WaitForSeconds{kPollSeconds};
  // Comes after isDone, so the scene can be found by name, and before the unload, so the active
  // scene is not the one being removed.
  scenes.SetActiveScene(scenes.GetSceneByName(startScene));
  // The start scene is the only one: the boot scene, this splash with it, goes.
  if (bootScene) scenes.UnloadSceneAsync(bootScene);
}

}  // namespace Orvane
