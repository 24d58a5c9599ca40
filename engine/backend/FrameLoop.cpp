/*
 * Runs one engine step per pass and checks for a reason to stop before each, with drawing hooked
 * into the Render phase only while Run is active.
 */
#include "engine/backend/FrameLoop.h"

#include "engine/backend/Backend.h"
#include "engine/backend/StopSignals.h"
#include "engine/core/Engine.h"

namespace engine {

void FrameLoop::Run(double maxSeconds, const std::function<void()>& beforeFrame) {
  int renderHook = engine_.AddHook(FramePhase::Render, [this] { backend_.Render(engine_); });
  while (!engine_.QuitRequested() && !StopSignals::Received()) {
    // The small tolerance absorbs rounding: if 60 steps of 1/60 s add up to 0.9999999, a limit of
    // 1 still ends there instead of running a 61st frame.
    if (maxSeconds > 0 && engine_.time().unscaledTime >= maxSeconds - 1e-6) break;
    if (!backend_.PollInput(engine_.input())) break;
    if (beforeFrame) beforeFrame();
    engine_.Step(backend_.NextFrameSeconds());
  }
  engine_.RemoveHook(renderHook);
}

}  // namespace engine
