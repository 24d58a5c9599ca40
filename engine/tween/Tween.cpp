#include "engine/tween/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Guard.h"

namespace engine {

double Tween::TotalDuration() const {
  float duration = Duration();
  if (duration <= 0) return delay;
  if (loops < 0) return std::numeric_limits<double>::infinity();
  return delay + static_cast<double>(duration) * loops;
}

void Tween::Advance(float seconds) {
  if (started_ && seconds <= 0) return;
  GoTo(elapsed_ + seconds);
}

void Tween::GoTo(double elapsed) {
  if (killed_) return;
  elapsed_ = std::clamp(elapsed, 0.0, TotalDuration());
  if (elapsed_ < delay) {
    // Only a sequence playing back or rewinding takes a started tween before its delay.
    if (started_) Render(0, 0);
    return;
  }
  if (!started_) {
    started_ = true;
    OnBegin();
    Fire("onStart of a tween", onStart);
    if (killed_) return;
  }
  float duration = Duration();
  double playTime = elapsed_ - delay;
  bool finished = duration <= 0 || (loops >= 0 && playTime >= static_cast<double>(duration) * loops);
  int loopIndex = finished ? FiniteLoops() - 1 : CurrentLoop();
  float loopTime = finished ? duration : static_cast<float>(playTime - static_cast<double>(duration) * loopIndex);
  Render(loopTime, loopIndex);
  if (killed_) return;
  // An update callback that moves its own tween (Complete) must not be called again from there.
  if (!inUpdate_) {
    inUpdate_ = true;
    Fire("onUpdate of a tween", onUpdate);
    inUpdate_ = false;
  }
  if (killed_ || !finished || completed_) return;
  completed_ = true;
  Fire("onComplete of a tween", onComplete);
  if (!nested_) Kill();
}

void Tween::Complete() {
  if (killed_) return;
  if (loops < 0) loops = CurrentLoop() + 1;
  GoTo(TotalDuration());
}

void Tween::Kill() {
  if (killed_) return;
  killed_ = true;
  OnKilled();
  Fire("onKill of a tween", onKill);
}

int Tween::CurrentLoop() const {
  float duration = Duration();
  if (duration <= 0) return 0;
  return static_cast<int>(std::floor(std::max(0.0, elapsed_ - delay) / duration));
}

void Tween::Fire(std::string_view what, const Callback& callback) {
  if (!callback) return;
  // A copy, so that a callback may replace or drop the one that is running.
  Callback call = callback;
  Guarded({what}, call);
}

}  // namespace engine
