/*
 * Runs one clip at a time over the animator's object. Play picks the state, sets the time and
 * poses the object at once; Update feeds frame time to Advance, which moves the time, fires the
 * events passed and then applies the clip. Event handlers may call Play or disable the animator in
 * the middle of this, so plays_ counts the Play calls and lets the interrupted advance notice and
 * stop.
 */
#include "engine/ui/Animator.h"

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Guard.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Mathf.h"

namespace engine {

// A null clip is ignored, and a name already in use gets the new clip.
void Animator::AddState(const std::string& name, AnimationClipPtr clip) {
  if (!clip) return;
  states_[name] = std::move(clip);
  if (entry_.empty()) entry_ = name;
}

void Animator::Play(const std::string& state, int /*layer*/, float normalizedTime) {
  auto it = states_.find(state);
  if (it == states_.end()) {
    Log::Warning("[Animator] " + gameObject()->name() + " has no state named " + state);
    return;
  }
  current_ = state;
  time_ = Mathf::Clamp01(normalizedTime) * it->second->length();
  justPlayed_ = true;
  ++plays_;
  it->second->Apply(*gameObject(), time_);
}

float Animator::normalizedTime() const {
  const AnimationClip* clip = CurrentClip();
  if (!clip) return 0;
  // A clip of zero length counts as finished.
  return clip->length() > 0 ? time_ / clip->length() : 1;
}

float Animator::GetFloat(const std::string& name) const {
  auto it = parameters_.find(name);
  return it == parameters_.end() ? 0 : it->second;
}

void Animator::OnEnable() {
  if (HasState(entry_)) Play(entry_);
}

void Animator::Update() { Advance((useRealTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * speed); }

void Animator::Advance(float seconds) {
  const AnimationClip* clip = CurrentClip();
  if (!clip || seconds <= 0) return;
  int plays = plays_;
  float length = clip->length();
  float from = time_;
  // Just after Play the start time itself has not been passed yet, so events exactly there must
  // still fire, once.
  bool includeFrom = justPlayed_;
  justPlayed_ = false;
  float to = from + seconds;
  if (!clip->loop()) {
    // A finished clip does nothing more, but one played straight at its end still gets one pass
    // for the events there.
    if (from >= length && !includeFrom) return;
    // The time is stored before events fire, so that a Play made by a handler is not overwritten
    // afterwards.
    time_ = std::min(to, length);
    if (!FireEvents(*clip, from, time_, includeFrom)) return;
  } else if (length <= 0) {
    // With no length to subtract, the wrapping loop below would never end.
    time_ = 0;
  } else {
    // Each wrap fires the rest of the loop, then restarts at 0 inclusive. With length 2, time 1.5
    // and 3 seconds to add, the ranges are (1.5, 2], [0, 2] and [0, 0.5], and the time ends at
    // 0.5.
    while (to >= length) {
      if (!FireEvents(*clip, from, length, includeFrom)) return;
      to -= length;
      from = 0;
      includeFrom = true;
    }
    time_ = to;
    if (!FireEvents(*clip, from, to, includeFrom)) return;
  }
  if (plays == plays_) clip->Apply(*gameObject(), time_);
}

const AnimationClip* Animator::CurrentClip() const {
  auto it = states_.find(current_);
  return it == states_.end() ? nullptr : it->second.get();
}

bool Animator::FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom) {
  int plays = plays_;
  for (const AnimationClip::EventMark& mark : clip.events()) {
    bool inside = (includeFrom ? mark.time >= from : mark.time > from) && mark.time <= to;
    if (!inside) continue;
    Deliver(mark.name);
    // Comparing the count, not the state name, also catches a handler that replays the same state.
    // Disabling the animator stops the remaining events too.
    if (plays != plays_ || !isActiveAndEnabled()) return false;
  }
  return true;
}

void Animator::Deliver(const std::string& event) {
  std::string what = "Animation event " + event;
  // The components are copied to Refs first, since a handler may add or destroy components while
  // the loop runs.
  std::vector<Ref<Component>> components;
  for (const auto& component : gameObject()->components()) components.emplace_back(component.get());
  for (const Ref<Component>& ref : components) {
    Component* component = ref.Get();
    auto* receiver = dynamic_cast<IAnimationEventReceiver*>(component);
    // A component that is gone gives a null receiver, and one switched off by an earlier handler
    // is skipped.
    if (!receiver || !component->isActiveAndEnabled()) continue;
    Guarded({what, gameObject()}, [receiver, &event] { receiver->OnAnimationEvent(event); });
  }
}

}  // namespace engine
