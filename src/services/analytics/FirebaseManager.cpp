#include "services/analytics/FirebaseManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/UtcClock.h"

namespace Orvane {

void FirebaseManager::Awake() {
  StaticInstance::Awake();
  engine::Engine::Current().scenes().DontDestroyOnLoad(gameObject());
}

void FirebaseManager::InitFirebase(std::function<void()> onSuccess) {
  OnRemoteSuccess = std::move(onSuccess);
  timeStartStep = engine::UtcClock::Current().NowTicks();
  if (logDebug) engine::Log::Info("[Firebase] Init firebase successful");
  if (remoteAnswers) StartRoutine(AnswerAfterDelay());
}

// The fetched values come back on a worker thread, which hands the callback to the main thread.
engine::Routine FirebaseManager::AnswerAfterDelay() {
  co_await engine::WaitForSecondsRealtime{remoteAnswerDelay};
  engine::Ref<FirebaseManager> self(this);
  engine::Engine::Current().dispatcher().Enqueue([self] {
    if (self && self->OnRemoteSuccess) self->OnRemoteSuccess();
  });
}

}  // namespace Orvane
