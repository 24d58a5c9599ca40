/*
 * Builds clips and evaluates them at a given time. Adding events and tracks keeps both marks and
 * keys sorted by time; the key lookup in Sample needs that order, and the animator fires events in
 * it. Apply samples every track and writes the value to the track's target.
 */
#include "engine/ui/AnimationClip.h"

#include <algorithm>

#include "engine/core/GameObject.h"

namespace engine {

AnimationClip& AnimationClip::AddEvent(float time, std::string name) {
  events_.push_back({time, std::move(name)});
  std::stable_sort(events_.begin(), events_.end(),
                   [](const EventMark& a, const EventMark& b) { return a.time < b.time; });
  return *this;
}

AnimationClip& AnimationClip::AddTrack(Track track) {
  std::stable_sort(track.keys.begin(), track.keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  // A track without keys is dropped, because Sample reads the first key unconditionally.
  if (!track.keys.empty()) tracks_.push_back(std::move(track));
  return *this;
}

void AnimationClip::Apply(GameObject& root, float time) const {
  for (const Track& track : tracks_) {
    // A path that finds no object skips just that track.
    GameObject* target = track.path.empty() ? &root : root.FindChild(track.path);
    if (target) WriteAnimated(*target, track.property, Sample(track, time));
  }
}

AnimatedValue AnimationClip::Sample(const Track& track, float time) {
  const std::vector<Key>& keys = track.keys;
  // Finds the first key strictly later than time, so among keys sharing a time the last one added
  // wins from that moment on.
  auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
  if (after == keys.begin()) return keys.front().value;
  // Active holds the earlier key's value until the next key; a blended on/off value would mean
  // nothing.
  if (after == keys.end() || track.property == Property::Active) return std::prev(after)->value;
  const Key& a = *std::prev(after);
  const Key& b = *after;
  // Keys of 10 at 1 s and 20 at 3 s, sampled at 1.5 s, give t = 0.25 and a value of 12.5.
  float t = b.time > a.time ? (time - a.time) / (b.time - a.time) : 1;
  AnimatedValue value;
  for (size_t i = 0; i < value.size(); ++i) value[i] = a.value[i] + (b.value[i] - a.value[i]) * t;
  return value;
}

}  // namespace engine
