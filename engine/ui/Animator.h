#pragma once
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/AnimationClip.h"

namespace engine {

// Receives the named events of the animations played on its object.
class IAnimationEventReceiver {
 public:
  virtual ~IAnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const std::string& name) = 0;
};

// Plays animation clips by state name. Time advances by the frame's game time (real time with
// useRealTime) times speed; speed 0 holds the current frame. A clip that does not loop stays on
// its last frame. An event fires once as the play time passes it (an event at the time a state
// is played from fires on the first advance), on every component of the object that receives
// animation events. Enabling the animator (again) plays the entry state from its start: the
// first state added unless another is set. Parameters are stored for whoever reads them.
class Animator : public ComponentOf<Animator> {
 public:
  float speed = 1;
  bool useRealTime = false;

  void AddState(const std::string& name, AnimationClipPtr clip);
  void SetEntryState(const std::string& name) { entry_ = name; }
  bool HasState(const std::string& name) const { return states_.count(name) > 0; }

  // Plays state from normalizedTime (0 start, 1 last frame); layer is accepted for the
  // callers' sake, there being one layer.
  void Play(const std::string& state, int layer = -1, float normalizedTime = 0);
  const std::string& currentState() const { return current_; }
  // Time through the current state's clip, 0..1 (within the current loop of a looping clip).
  float normalizedTime() const;

  void SetBool(const std::string& name, bool value) { parameters_[name] = value ? 1.0f : 0.0f; }
  bool GetBool(const std::string& name) const { return GetFloat(name) != 0; }
  void SetFloat(const std::string& name, float value) { parameters_[name] = value; }
  float GetFloat(const std::string& name) const;
  void SetTrigger(const std::string& name) { SetBool(name, true); }
  void ResetTrigger(const std::string& name) { SetBool(name, false); }

  void OnEnable() override;
  void Update() override;

  // Moves the play time on by seconds of animation time (Update does it with the frame's time).
  void Advance(float seconds);

 private:
  const AnimationClip* CurrentClip() const;
  // Fires the events in (from, to], or [from, to] just after a Play; false when a handler
  // played another state.
  bool FireEvents(const AnimationClip& clip, float from, float to, bool includeFrom);
  void Deliver(const std::string& event);

  std::map<std::string, AnimationClipPtr> states_;
  std::string entry_;
  std::string current_;
  float time_ = 0;
  bool justPlayed_ = false;
  int plays_ = 0;
  std::map<std::string, float> parameters_;
};

}  // namespace engine
