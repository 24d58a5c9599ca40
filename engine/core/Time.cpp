/*
 * Serves the clock values of the current engine's TimeState, looked up on each call so that
 * nothing is cached here.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

TimeState& Time::State() { return Engine::Current().time(); }

float Time::deltaTime() {
  // Code running inside a fixed step gets the fixed step length, so one movement formula suits
  // both kinds of update.
  const TimeState& t = State();
  return t.inFixedStep ? t.fixedDeltaTime : t.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
float Time::time() { return static_cast<float>(State().time); }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
long Time::frameCount() { return State().frameCount; }

}  // namespace engine
