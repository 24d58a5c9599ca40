#pragma once
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/ui/AnimatedProperty.h"

namespace engine {

class GameObject;

// An animation as data: a length, named events at clip times, and tracks that move properties
// of the animated object or of objects under it (by child path) through keyframes, linearly
// between them. Active tracks switch an object on or off at their keys.
class AnimationClip {
 public:
  using Property = AnimatedProperty;

  struct Key {
    float time;
    AnimatedValue value;
  };
  struct Track {
    std::string path;  // "" for the animated object itself
    Property property;
    std::vector<Key> keys;  // in time order
  };
  struct EventMark {
    float time;
    std::string name;
  };

  AnimationClip(float length, bool loop) : length_(length < 0 ? 0 : length), loop_(loop) {}

  float length() const { return length_; }
  bool loop() const { return loop_; }
  const std::vector<Track>& tracks() const { return tracks_; }
  const std::vector<EventMark>& events() const { return events_; }

  AnimationClip& AddEvent(float time, std::string name);
  AnimationClip& AddTrack(Track track);
  // Key builders.
  static Key Position(float time, Vec2 p) { return {time, {p.x, p.y, 0, 0}}; }
  static Key Scale(float time, Vec3 s) { return {time, {s.x, s.y, s.z, 0}}; }
  static Key Rotation(float time, float degrees) { return {time, {degrees, 0, 0, 0}}; }
  static Key AlphaKey(float time, float alpha) { return {time, {alpha, 0, 0, 0}}; }
  static Key Tint(float time, const engine::Color& c) { return {time, {c.r, c.g, c.b, c.a}}; }
  static Key Switch(float time, bool on) { return {time, {on ? 1.0f : 0.0f, 0, 0, 0}}; }

  // Puts every track's value at clip time `time` on the objects under root.
  void Apply(GameObject& root, float time) const;

 private:
  static AnimatedValue Sample(const Track& track, float time);

  float length_;
  bool loop_;
  std::vector<Track> tracks_;
  std::vector<EventMark> events_;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace engine
