/*
 * Creates tweens, keeps the top-level ones in a list and moves them on once a frame. The typed
 * factories wrap a start value and a setter into a PropertyTween, while delayed calls and
 * sequences are built on Sequence; all of them are registered through Add. Kills and nesting only
 * mark a tween, and the loops skip marked entries. RemoveEnded drops these when the outermost
 * Advance finishes, so indices stay valid while callbacks start or kill tweens.
 */
#include "engine/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Guard.h"
#include "engine/math/Mathf.h"
#include "engine/tween/PropertyTween.h"
#include "engine/tween/Sequence.h"

namespace engine {
namespace {

// Two lambdas need the start value, so it lives in a shared cell: the last one fills it from
// `current` when the tween begins, and the first mixes from it on each update. Until then the cell
// holds only a default value.
template <class T, class Mix>
std::shared_ptr<Tween> MakeValueTween(TweenManager::Getter<T> current, T to, float duration,
                                      TweenManager::Setter<T> set, Mix mix) {
  auto from = std::make_shared<T>();
  return std::make_shared<PropertyTween>(
      duration, [from, to, set = std::move(set), mix](float position) { set(mix(*from, to, position)); },
      [from, current = std::move(current)] { *from = current(); });
}

// Turns a constant into a getter, so that the forms with a fixed start take the same path as those
// that read it late.
template <class T>
TweenManager::Getter<T> Fixed(T value) {
  return [value] { return value; };
}

// In double, so that large sums stay exact.
int MixInt(int from, int to, float position) {
  // Subtracting as double also avoids int overflow when the ends lie far apart. From 0 to 5 at 0.5
  // gives 2.5, which becomes 2 in the default rounding mode; from 0 to 7 gives 3.5, which becomes
  // 4.
  return static_cast<int>(std::nearbyint(from + (static_cast<double>(to) - from) * position));
}

// In UTF-8 the bytes after the first of a code point have the top bits 10, so counting the other
// bytes counts code points.
bool ContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

int CodePointCount(const std::string& text) {
  return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) { return !ContinuationByte(c); }));
}

std::string FirstCodePoints(const std::string& text, int count) {
  size_t end = 0;
  for (int seen = 0; end < text.size(); ++end) {
    // Stops at the first byte of the code point after the last wanted one, so none is cut in half.
    // For "aéb" and count 2 it passes a, both bytes of é, and breaks at b with end 3. A count
    // beyond the text returns all of it.
    if (!ContinuationByte(text[end]) && seen++ == count) break;
  }
  return text.substr(0, end);
}

}  // namespace

TweenManager& TweenManager::Current() { return Engine::Current().Get<TweenManager>(); }

TweenManager::TweenManager(Engine& engine) {
  // The hook holds a bare `this` and a reference to the engine, so both must exist whenever the
  // phase runs.
  engine.AddHook(FramePhase::Tweens, [this, &engine] {
    Advance(engine.time().deltaTime, engine.time().unscaledDeltaTime);
  });
}

TweenHandle TweenManager::TweenFloat(float from, float to, float duration, Setter<float> set) {
  return TweenFloat(Fixed(from), to, duration, std::move(set));
}

TweenHandle TweenManager::TweenFloat(Getter<float> current, float to, float duration, Setter<float> set) {
  return Add(MakeValueTween<float>(std::move(current), to, duration, std::move(set), Mathf::LerpUnclamped));
}

TweenHandle TweenManager::TweenVec2(Vec2 from, Vec2 to, float duration, Setter<Vec2> set) {
  return TweenVec2(Fixed(from), to, duration, std::move(set));
}

TweenHandle TweenManager::TweenVec2(Getter<Vec2> current, Vec2 to, float duration, Setter<Vec2> set) {
  return Add(MakeValueTween<Vec2>(std::move(current), to, duration, std::move(set), Vec2::Lerp));
}

TweenHandle TweenManager::TweenVec3(Vec3 from, Vec3 to, float duration, Setter<Vec3> set) {
  return TweenVec3(Fixed(from), to, duration, std::move(set));
}

TweenHandle TweenManager::TweenVec3(Getter<Vec3> current, Vec3 to, float duration, Setter<Vec3> set) {
  return Add(MakeValueTween<Vec3>(std::move(current), to, duration, std::move(set), Vec3::Lerp));
}

TweenHandle TweenManager::TweenColor(Color from, Color to, float duration, Setter<Color> set) {
  return TweenColor(Fixed(from), to, duration, std::move(set));
}

TweenHandle TweenManager::TweenColor(Getter<Color> current, Color to, float duration, Setter<Color> set) {
  return Add(MakeValueTween<Color>(std::move(current), to, duration, std::move(set), Color::Lerp));
}

TweenHandle TweenManager::TweenInt(int from, int to, float duration, Setter<int> set) {
  return TweenInt(Fixed(from), to, duration, std::move(set));
}

TweenHandle TweenManager::TweenInt(Getter<int> current, int to, float duration, Setter<int> set) {
  return Add(MakeValueTween<int>(std::move(current), to, duration, std::move(set), MixInt));
}

TweenHandle TweenManager::Counter(int from, int to, float duration, Setter<int> onStep) {
  auto shown = std::make_shared<int>(from);
  return TweenInt(from, to, duration, [shown, onStep = std::move(onStep)](int value) {
    // The tween sets a value on every update, so repeats are dropped here: 0, 0, 1, 1, 3 from a
    // start of 0 calls onStep with 1 and 3 only.
    if (value == *shown) return;
    *shown = value;
    onStep(value);
  });
}

TweenHandle TweenManager::Typewriter(std::string text, float duration, TextSetter set) {
  // Counted before the text is moved into the lambda below.
  int length = CodePointCount(text);
  auto apply = [text = std::move(text), length, set = std::move(set)](float position) {
    // Rounding down shows a character only once it is fully reached: 10 characters at 0.37 show 3.
    // The clamp covers positions outside 0..1.
    int shown = std::clamp(static_cast<int>(std::floor(position * length)), 0, length);
    set(FirstCodePoints(text, shown));
  };
  return Add(std::make_shared<PropertyTween>(duration, std::move(apply), nullptr));
}

// The interval sets the length and the callback sits at its end, so action runs as the sequence
// completes. With 0 or negative seconds it runs on the first advance, since a sequence's position
// starts before 0.
TweenHandle TweenManager::DelayedCall(float seconds, std::function<void()> action, bool realTime) {
  auto call = std::make_shared<Sequence>();
  call->AppendInterval(seconds);
  call->AppendCallback(std::move(action));
  call->realTime = realTime;
  return Add(std::move(call));
}

SequenceHandle TweenManager::NewSequence() {
  auto sequence = std::make_shared<Sequence>();
  // Registered while still empty, so it must be filled before the next advance reaches it: with
  // duration 0 and no delay, that advance would complete and kill it unless it is paused.
  Add(sequence);
  return SequenceHandle(sequence);
}

void TweenManager::Stagger(const std::vector<TweenHandle>& tweens, float interval, float firstDelay) {
  for (size_t i = 0; i < tweens.size(); ++i) {
    // SetDelay is not const, so it needs a copy of the handle, which still points to the same
    // tween. It replaces any earlier delay: firstDelay 0.5 and interval 0.2 give 0.5, 0.7, 0.9.
    // Ended tweens still use up their slot.
    TweenHandle tween = tweens[i];
    tween.SetDelay(firstDelay + static_cast<float>(i) * interval);
  }
}

void TweenManager::KillTarget(const void* target, bool complete) {
  // Null is the target of tweens that were never given one, so without this check it would match
  // all of those.
  if (!target) return;
  KillWhere([target](const Tween& tween) { return tween.target == target; }, complete);
}

void TweenManager::CompleteTarget(const void* target) { KillTarget(target, true); }

void TweenManager::KillId(const std::string& id, bool complete) {
  if (id.empty()) return;
  KillWhere([&id](const Tween& tween) { return tween.id == id; }, complete);
}

void TweenManager::CompleteId(const std::string& id) { KillId(id, true); }

void TweenManager::KillAll(bool complete) {
  KillWhere([](const Tween&) { return true; }, complete);
}

int TweenManager::PlayingCount() const {
  return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(), [](const std::shared_ptr<Tween>& tween) {
    return !tween->Killed() && !tween->Nested() && !tween->paused;
  }));
}

void TweenManager::Advance(float gameSeconds, float realSeconds) {
  // Counts nested calls, since a callback may call Advance itself. Only the outermost one may
  // remove entries; an inner removal would shift the indices the outer loop still uses.
  ++advancing_;
  // Fixed before the loop, so tweens added by callbacks wait for the next advance.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];  // a copy: callbacks may grow the list
    if (tween->Killed() || tween->Nested() || tween->paused) continue;
    // What throws here is the tween's own getter or setter: a tween that cannot show its value ends.
    float seconds = tween->realTime ? realSeconds : gameSeconds;
    if (!Guarded({"A tween", nullptr, "the tween is killed"}, [&] { tween->Advance(seconds); })) tween->Kill();
  }
  --advancing_;
  if (advancing_ == 0) RemoveEnded();
}

TweenHandle TweenManager::Add(std::shared_ptr<Tween> tween) {
  // Made before the move below, which leaves `tween` empty.
  TweenHandle handle(tween);
  tweens_.push_back(std::move(tween));
  return handle;
}

template <class Match>
void TweenManager::KillWhere(const Match& match, bool complete) {
  // Tweens that completion or kill callbacks add during the loop lie beyond this count and are not
  // killed.
  size_t count = tweens_.size();
  for (size_t i = 0; i < count; ++i) {
    std::shared_ptr<Tween> tween = tweens_[i];
    if (tween->Killed() || tween->Nested() || !match(*tween)) continue;
    if (complete) tween->Complete();
    tween->Kill();
  }
}

void TweenManager::RemoveEnded() {
  // A nested tween lives on after this through the shared pointer in its sequence's item.
  std::erase_if(tweens_, [](const std::shared_ptr<Tween>& tween) { return tween->Killed() || tween->Nested(); });
}

}  // namespace engine
