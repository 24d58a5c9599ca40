/*
 * Tests two ways to animate a UI object: an Animator, which plays named clips with events and
 * property tracks, and TweenAnimation, a component that runs a preset tween. The Animator tests
 * share a panel with a Digit child, three states and a receiver that notes events in log. Time
 * passes either in small frames through Run or in one step through Animator::Advance. The
 * TweenAnimation tests watch an icon's x scale go between 1 and 2.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/TweenAnimation.h"

using engine::AnimationClip;
using engine::Animator;
using Log = std::vector<std::string>;

namespace uitest {
namespace {

// Sits on the animator's own object and notes each event name in a list that the fixture owns. The
// name is logged before onEvent runs, so a handler that switches state still leaves its event in
// the log.
class EventLog : public engine::ComponentOf<EventLog>, public engine::IAnimationEventReceiver {
 public:
  explicit EventLog(Log* log) : log_(log) {}
  void OnAnimationEvent(const std::string& name) override {
    log_->push_back(name);
    if (onEvent) onEvent(name);
  }
  std::function<void(const std::string&)> onEvent;

 private:
  Log* log_;
};

class AnimatorTest : public UiTest {
 protected:
  void SetUp() override {
    engine::BuildScope scope;
    panel = Box("Panel", nullptr, {0, 0}, {100, 100});
    Box("Digit", panel, {0, 0}, {10, 10});
    animator = panel->AddComponent<Animator>();
    receiver = panel->AddComponent<EventLog>(&log);
    auto idle = std::make_shared<AnimationClip>(1.0f, true);
    auto countDown = std::make_shared<AnimationClip>(3.0f, false);
    // The first and last events lie exactly on the clip's ends and have to fire too.
    countDown->AddEvent(0, "TimeDownSound").AddEvent(1, "TimeDownSound").AddEvent(2, "GoSound").AddEvent(3, "TimeHide");
    // The track ends at 1 s while the clip lasts 3 s. In that first second the scale is twice the
    // time; afterwards it holds at 2.
    countDown->AddTrack({"Digit",
                         AnimationClip::Property::LocalScale,
                         {AnimationClip::Scale(0, {0, 0, 1}), AnimationClip::Scale(1, {2, 2, 1})}});
    auto pulse = std::make_shared<AnimationClip>(0.5f, true);
    pulse->AddEvent(0.25f, "Beat");
    // Added first, and the state the animator returns to as long as no entry state has been set.
    animator->AddState("Idle", idle);
    animator->AddState("CountDown", countDown);
    animator->AddState("Pulse", pulse);
  }
  float DigitScale() { return panel->GetChild(0)->transform().localScale.x; }
  // A step of 0.025 s changes the digit's scale by 0.05, which the 0.06 tolerance allows for.
  void Run(float seconds) { eng.RunFor(seconds, 0.025f); }

  GameObject* panel = nullptr;
  Animator* animator = nullptr;
  EventLog* receiver = nullptr;
  Log log;
};

TEST_F(AnimatorTest, EventsFireOnceAsThePlayTimePassesThem) {
  animator->Play("CountDown");
  // Play shows the first frame at once, before any time has passed.
  EXPECT_EQ(DigitScale(), 0);
  Run(0.5f);
  EXPECT_EQ(log, (Log{"TimeDownSound"}));
  EXPECT_NEAR(DigitScale(), 1, 0.06f);
  Run(3.0f);
  EXPECT_EQ(log, (Log{"TimeDownSound", "TimeDownSound", "GoSound", "TimeHide"}));
  EXPECT_EQ(animator->normalizedTime(), 1);
  EXPECT_EQ(DigitScale(), 2);  // held on the last frame
  Run(2.0f);
  // A clip that does not loop stays at its end, and its last event must not fire again.
  EXPECT_EQ(log.size(), 4u);
}

TEST_F(AnimatorTest, PlayingAtANormalisedTimeStartsThere) {
  // Half of 3 s starts at 1.5 s, so the events at 0 and 1 s are skipped. Running 1.05 s reaches
  // 2.55 s, past GoSound at 2 s and short of TimeHide at 3 s.
  animator->Play("CountDown", 0, 0.5f);
  EXPECT_EQ(DigitScale(), 2);
  Run(1.05f);
  EXPECT_EQ(log, (Log{"GoSound"}));
  animator->Play("CountDown", 0, 1);
  EXPECT_EQ(animator->normalizedTime(), 1);
}

TEST_F(AnimatorTest, SpeedZeroHoldsTheFrame) {
  animator->speed = 0;
  animator->Play("CountDown");
  Run(2.0f);
  // Play alone fires nothing: even the event at 0 s waits until the play time moves.
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(DigitScale(), 0);
  animator->speed = 2;
  // At speed 2 this covers 2.1 s of the clip, enough for the events at 0, 1 and 2 s.
  Run(1.05f);
  EXPECT_EQ(log, (Log{"TimeDownSound", "TimeDownSound", "GoSound"}));
}

TEST_F(AnimatorTest, ALoopingClipFiresItsEventsEveryLoop) {
  animator->Play("Pulse");
  // Beats fall at 0.25, 0.75 and 1.25 s. 1.6 s is 3.2 loops, and the normalised time keeps only
  // the 0.2.
  Run(1.6f);
  EXPECT_EQ(log, (Log{"Beat", "Beat", "Beat"}));
  EXPECT_NEAR(animator->normalizedTime(), 0.2f, 0.11f);
  // A single long step across several loops still fires each one.
  log.clear();
  // Goes from about 1.6 s to 2.6 s, across the beats at 1.75 and 2.25 s.
  animator->Advance(1.0f);
  EXPECT_EQ(log, (Log{"Beat", "Beat"}));
}

TEST_F(AnimatorTest, AHandlerThatPlaysAnotherStateStopsTheRestOfTheOldEvents) {
  receiver->onEvent = [this](const std::string& name) {
    if (name == "TimeDownSound") animator->Play("Idle");
  };
  animator->Play("CountDown");
  // This step passes the events at 0, 1 and 2 s. The handler leaves the clip at the first, so the
  // other two must be dropped.
  animator->Advance(2.5f);
  EXPECT_EQ(log, (Log{"TimeDownSound"}));
  EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, ReEnablingGoesBackToTheEntryState) {
  animator->Play("CountDown");
  Run(0.5f);
  animator->SetEnabled(false);
  animator->SetEnabled(true);
  EXPECT_EQ(animator->currentState(), "Idle");
  // Changes only where the next enabling starts. Hiding and showing the object counts as one, just
  // like switching the component off and on.
  animator->SetEntryState("Pulse");
  panel->SetActive(false);
  panel->SetActive(true);
  EXPECT_EQ(animator->currentState(), "Pulse");
  EXPECT_EQ(animator->normalizedTime(), 0);
}

TEST_F(AnimatorTest, AnUnknownStateIsLoggedAndChangesNothing) {
  engine::LogCapture capture;
  animator->Play("CountDown");
  animator->Play("Nope");
  EXPECT_EQ(animator->currentState(), "CountDown");
  EXPECT_TRUE(capture.Contains("[Animator] Panel has no state named Nope"));
}

TEST_F(AnimatorTest, GameTimeDrivesItUnlessSetToRealTime) {
  eng.time().timeScale = 0;
  animator->Play("CountDown");
  Run(1.5f);
  EXPECT_TRUE(log.empty());
  animator->useRealTime = true;
  // The clip has not moved while game time stood still, so this run starts at 0 and passes the
  // events at 0 and 1 s.
  Run(1.5f);
  EXPECT_EQ(log, (Log{"TimeDownSound", "TimeDownSound"}));
}

TEST_F(AnimatorTest, TracksMoveFadeAndSwitchObjects) {
  GameObject* banner = Box("Banner", panel, {0, 0}, {50, 50});
  auto* group = banner->AddComponent<engine::CanvasGroup>();
  auto clip = std::make_shared<AnimationClip>(1.0f, false);
  clip->AddTrack({"Banner",
                  AnimationClip::Property::AnchoredPosition,
                  {AnimationClip::Position(0, {0, -100}), AnimationClip::Position(1, {0, 100})}});
  clip->AddTrack(
      {"Banner", AnimationClip::Property::Alpha, {AnimationClip::AlphaKey(0, 0), AnimationClip::AlphaKey(0.5f, 1)}});
  clip->AddTrack(
      {"Digit", AnimationClip::Property::Active, {AnimationClip::Switch(0, false), AnimationClip::Switch(0.6f, true)}});
  // Tracks name the objects they drive, so Banner can be created after the animator was set up.
  animator->AddState("Show", clip);
  animator->Play("Show");
  // At 0.25 s the position is -100 + 200 * 0.25 = -50 and alpha is 0.25 / 0.5 = 0.5.
  animator->Advance(0.25f);
  auto* rect = banner->GetComponent<engine::RectTransform>();
  EXPECT_NEAR(rect->anchoredPosition().y, -50, 1e-3f);
  EXPECT_NEAR(group->alpha, 0.5f, 1e-4f);
  EXPECT_FALSE(panel->GetChild(0)->activeSelf());
  // At 0.75 s alpha holds its last key. The Active track does not blend: it stays off until its
  // key at 0.6 s and then switches on.
  animator->Advance(0.5f);
  EXPECT_NEAR(group->alpha, 1, 1e-4f);
  EXPECT_TRUE(panel->GetChild(0)->activeSelf());
}

class TweenAnimationTest : public UiTest {
 protected:
  engine::TweenAnimation* Pulse(float duration) {
    engine::BuildScope scope;
    icon = Box("Icon", nullptr, {0, 0}, {50, 50});
    auto* tween = icon->AddComponent<engine::TweenAnimation>();
    // The icon starts at scale 1, so with the linear ease its scale is 1 plus the progress.
    tween->endValue = {2, 2, 1};
    tween->duration = duration;
    tween->ease = engine::Ease::Linear;
    return tween;
  }
  float Scale() const { return icon->transform().localScale.x; }
  GameObject* icon = nullptr;
};

TEST_F(TweenAnimationTest, PlaysItsPresetWhenEnabledAndRestartsFromTheStart) {
  auto* tween = Pulse(1);
  eng.RunFor(0.5f, 0.025f);
  EXPECT_NEAR(Scale(), 1.5f, 0.06f);
  eng.RunFor(1.0f, 0.025f);
  EXPECT_EQ(Scale(), 2);
  EXPECT_FALSE(tween->isPlaying());

  icon->SetActive(false);
  icon->SetActive(true);
  // Showing the object again plays the preset from its start, and the scale is back at 1 before
  // any frame runs.
  EXPECT_EQ(Scale(), 1);
  eng.RunFor(0.25f, 0.025f);
  tween->Restart();
  EXPECT_EQ(Scale(), 1);
}

TEST_F(TweenAnimationTest, PlaysBackwardsFromWhereItIsToTheStart) {
  auto* tween = Pulse(1);
  tween->ease = engine::Ease::OutQuad;
  eng.RunFor(0.6f, 0.025f);
  float reached = Scale();
  tween->PlayBackwards();
  // 0.6 s forward and 0.3 s back leaves 0.3 s to go, so the scale lies between the start and the
  // value reached. The next 0.4 s covers the rest.
  eng.RunFor(0.3f, 0.025f);
  EXPECT_LT(Scale(), reached);
  EXPECT_GT(Scale(), 1);
  eng.RunFor(0.4f, 0.025f);
  EXPECT_EQ(Scale(), 1);
  EXPECT_EQ(tween->progress(), 0);
}

TEST_F(TweenAnimationTest, PauseRewindAndComplete) {
  auto* tween = Pulse(1);
  eng.RunFor(0.3f, 0.025f);
  tween->Pause();
  float held = Scale();
  eng.RunFor(0.5f, 0.025f);
  EXPECT_EQ(Scale(), held);
  tween->Play();
  eng.RunFor(0.2f, 0.025f);
  EXPECT_GT(Scale(), held);
  tween->Complete();
  EXPECT_EQ(Scale(), 2);
  // Rewinding also stops the tween; the run that follows must leave the scale at 1.
  tween->Rewind();
  EXPECT_EQ(Scale(), 1);
  eng.RunFor(0.5f, 0.025f);
  EXPECT_EQ(Scale(), 1);
}

TEST_F(TweenAnimationTest, LoopsAndTheEngineOutliveNothing) {
  auto* tween = Pulse(0.5f);
  tween->loops = -1;
  tween->loopType = engine::LoopType::Yoyo;
  // The loop settings were changed after the component was made, so the tween is started afresh to
  // play with them. After 0.75 s it is half way back in its second loop.
  tween->Restart();
  eng.RunFor(0.75f, 0.025f);
  EXPECT_NEAR(Scale(), 1.5f, 0.11f);
  // The tween loops forever and is still running, so the frames that follow would write to a
  // destroyed object if it were not ended too.
  GameObject::Destroy(icon);
  eng.RunFor(0.5f, 0.025f);  // the tween is gone with its object
}

}  // namespace
}  // namespace uitest
