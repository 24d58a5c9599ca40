/*
 * Checks that an exception thrown by game code is caught where the engine calls that code, logged
 * as one error, and does not cut the frame short. The table kHookCases makes one call of each
 * listed kind throw, and a single parameterised test steps the engine through it. The tests after
 * it look at what goes on around a throw: other handlers, jobs and hooks still run, tweens play on
 * or are killed, a failed scene is not loaded, and a component that failed in Awake or Start is
 * disabled.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "Recorder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/TriggerHandler.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "ui/UiFixture.h"

using engine::FramePhase;
using engine::GameObject;

namespace {

using Action = std::function<void()>;

// Throws "boom" the first time it is called (copies share that first time).
Action ThrowOnce() {
  // Shared, because copying a std::function copies the lambda with its captures; with a plain bool
  // each copy would throw once.
  auto thrown = std::make_shared<bool>(false);
  return [thrown] {
    // The flag is set before the throw, as nothing after a throw would run.
    if (*thrown) return;
    *thrown = true;
    throw std::runtime_error("boom");
  };
}

// Runs its action in its first Update: game code acting in the middle of a frame.
class OneShot : public engine::ComponentOf<OneShot> {
 public:
  explicit OneShot(Action action) : action_(std::move(action)) {}
  void Update() override {
    // Empties action_ before the call, so an action that throws is not run again in the next
    // frame.
    if (action_) std::exchange(action_, nullptr)();
  }

 private:
  Action action_;
};

// Throws once from the lifecycle call it is named after; counts its frame calls.
class Faulty : public engine::ComponentOf<Faulty> {
 public:
  // The name must match one of the Fail calls below. An empty one matches none and makes a
  // component that just counts.
  explicit Faulty(std::string call) : call_(std::move(call)) {}
  void Awake() override { Fail("Awake"); }
  void OnEnable() override { Fail("OnEnable"); }
  void Start() override { Fail("Start"); }
  void FixedUpdate() override { Fail("FixedUpdate"); }
  void Update() override {
    // Counted before the throw, so an Update that fails is counted as well.
    ++updates;
    Fail("Update");
  }
  void LateUpdate() override { Fail("LateUpdate"); }
  void OnDisable() override {
    ++disables;
    Fail("OnDisable");
  }
  void OnDestroy() override { Fail("OnDestroy"); }
  void OnApplicationPause(bool) override { Fail("OnApplicationPause"); }

  int updates = 0;
  int disables = 0;

 private:
  void Fail(const char* call) {
    if (call_ != call) return;
    // Forgets the name first, so later calls of the same kind go through.
    call_.clear();
    throw std::runtime_error("boom");
  }
  std::string call_;
};

// Game code that throws from the handlers the engine calls on components.
class ThrowingReceiver : public engine::ComponentOf<ThrowingReceiver>,
                         public engine::IPointerClickHandler,
                         public engine::IAnimationEventReceiver,
                         public engine::TriggerHandler {
 public:
  void OnPointerClick(engine::PointerEventData&) override { fail_(); }
  void OnAnimationEvent(const std::string&) override { fail_(); }
  void OnTriggerEnter(engine::BoxCollider&) override { fail_(); }

 private:
  // One action for the three handlers, so the component throws once in all, whichever handler
  // comes first.
  Action fail_ = ThrowOnce();
};

engine::Routine ThrowAtOnce() {
  throw std::runtime_error("boom");
  // Never reached, but it makes the function a coroutine. Without it the exception would leave the
  // plain call, before any routine had been started.
  co_return;
}

engine::Routine ThrowAfterAFrame() {
  co_await engine::NextFrame{};
  // Thrown when the engine resumes the routine, not while it is being started.
  throw std::runtime_error("boom");
}

// The wait is a named local: GCC 12 destroys a capturing lambda written inside the co_await
// twice when the routine is stopped there.
engine::Routine WaitOnAThrowingCondition() {
  engine::WaitUntil wait{[fail = ThrowOnce()] {
    // Throws the first time the engine checks the condition; a later check would end the wait.
    fail();
    return true;
  }};
  co_await std::move(wait);
}

// Counts the frames that reach their end (end-of-frame routines).
class FrameEnds : public engine::ComponentOf<FrameEnds> {
 public:
  void Awake() override { StartRoutine(Count()); }
  int count = 0;

 private:
  engine::Routine Count() {
    for (;;) {
      // Resumed at the end of a frame, so count falls behind when an exception ends a frame early.
      co_await engine::EndOfFrame{};
      ++count;
    }
  }
};

// An engine with a canvas, and the pieces game code would hang its calls on.
class HookFixture : public uitest::UiTest {
 public:
  // Has to cover the longest delay in the table, such as the 0.1 of the tweens and of the delayed
  // call.
  static constexpr int kFrames = 30;
  using UiTest::Box;
  using UiTest::eng;
  using UiTest::Tap;

  // Runs action in the next frame's Update.
  void Soon(Action action) { GameObject::Create("Actor")->AddComponent<OneShot>(std::move(action)); }
  engine::TweenManager& Tweens() { return eng.Get<engine::TweenManager>(); }
  // A widget filling the middle of the canvas, where Tap presses.
  template <class Widget>
  Widget* Place(const std::string& name) {
    // The position {0, 0} matches the Tap({0, 0}) in the cases below. Since the widget hangs on
    // the canvas, its path in the log is Canvas/ and the name.
    return Box(name, nullptr, {0, 0}, {200, 100})->AddComponent<Widget>();
  }

  // The log names an event by the text given here; the one without a text is logged as "An event
  // handler".
  engine::Event<int> scoreChanged{"scoreChanged"};
  engine::Event<> unnamed;
  // Members are set up after the base class, so the fixture's engine exists here. The counting
  // routine starts with the component and sees the frames from the first one on.
  FrameEnds* frameEnds = GameObject::Create("Frames")->AddComponent<FrameEnds>();
};

struct HookCase {
  const char* name;
  // A plain function pointer, so the lambdas in the table can't capture; all they need comes in
  // through the fixture.
  void (*arrange)(HookFixture&);  // makes one call of its kind throw, once
  const char* logged;             // what the log line names: the call, and where there is one, the object
};

class GuardedHooksTest : public HookFixture, public ::testing::WithParamInterface<HookCase> {};

TEST_P(GuardedHooksTest, AThrowIsLoggedOnceAndTheFrameGoesOn) {
  // Opened before the case is arranged, so an error logged during the setup counts too.
  engine::LogCapture capture;
  GetParam().arrange(*this);
  for (int i = 0; i < kFrames; ++i) eng.Step(kFrame);

  std::vector<std::string> errors;
  for (const engine::LogLine& line : capture.Lines()) {
    // Lines of other levels are ignored; the limit of one is for errors.
    if (line.level == engine::LogLevel::Error) errors.push_back(line.message);
  }
  ASSERT_EQ(errors.size(), 1u) << (errors.empty() ? "no error line" : errors[0]);
  // rfind with position 0 tests for a prefix, so text after "boom", such as a note that the
  // component is disabled, is allowed.
  EXPECT_EQ(errors[0].rfind(std::string("[Engine] ") + GetParam().logged + " threw: boom", 0), 0u) << errors[0];
  // As many frames ended as the engine counted, so the exception did not break off the frame it
  // came from.
  EXPECT_EQ(frameEnds->count, eng.time().frameCount);
}

// Each row is a test name, a way to make one call throw, and the start of the expected log line.
// Calls that would otherwise happen outside a frame mostly go through Soon, so that they throw in
// the middle of one.
const HookCase kHookCases[] = {
    {"InputHook", [](HookFixture& t) { t.eng.AddHook(FramePhase::Input, ThrowOnce()); }, "An Input hook"},
    {"FixedStepHook", [](HookFixture& t) { t.eng.AddHook(FramePhase::AfterFixedStep, ThrowOnce()); },
     "An AfterFixedStep hook"},
    {"AfterUpdateHook", [](HookFixture& t) { t.eng.AddHook(FramePhase::AfterUpdate, ThrowOnce()); },
     "An AfterUpdate hook"},
    {"TweensHook", [](HookFixture& t) { t.eng.AddHook(FramePhase::Tweens, ThrowOnce()); }, "A Tweens hook"},
    {"RenderHook", [](HookFixture& t) { t.eng.AddHook(FramePhase::Render, ThrowOnce()); }, "A Render hook"},

    {"NamedEventHandler",
     [](HookFixture& t) {
       // ThrowOnce takes no argument, so it is wrapped for events that pass one.
       t.scoreChanged.Subscribe([fail = ThrowOnce()](int) { fail(); });
       t.Soon([&t] { t.scoreChanged.Raise(5); });
     },
     "scoreChanged"},
    {"EventHandler",
     [](HookFixture& t) {
       t.unnamed.Subscribe(ThrowOnce());
       t.Soon([&t] { t.unnamed.Raise(); });
     },
     "An event handler"},
    {"SceneLoadedHandler",
     [](HookFixture& t) {
       // The builder does nothing, which leaves the sceneLoaded handler as the one thing that can
       // throw.
       t.eng.scenes().Register("Garage", [](engine::Scene&) {});
       t.eng.scenes().sceneLoaded.Subscribe([fail = ThrowOnce()](engine::Scene&) { fail(); });
       t.eng.scenes().LoadSceneAsync("Garage");
     },
     "sceneLoaded"},

    {"TweenOnStart", [](HookFixture& t) { t.Tweens().TweenFloat(0, 1, 0.1f, [](float) {}).OnStart(ThrowOnce()); },
     "onStart of a tween"},
    {"TweenOnUpdate", [](HookFixture& t) { t.Tweens().TweenFloat(0, 1, 0.1f, [](float) {}).OnUpdate(ThrowOnce()); },
     "onUpdate of a tween"},
    {"TweenOnComplete", [](HookFixture& t) { t.Tweens().TweenFloat(0, 1, 0.1f, [](float) {}).OnComplete(ThrowOnce()); },
     "onComplete of a tween"},
    {"TweenOnKill", [](HookFixture& t) { t.Tweens().TweenFloat(0, 1, 0.1f, [](float) {}).OnKill(ThrowOnce()); },
     "onKill of a tween"},
    {"TweenSetter", [](HookFixture& t) { t.Tweens().TweenFloat(0, 1, 0.1f, [fail = ThrowOnce()](float) { fail(); }); },
     "A tween"},
    {"SequenceCallback",
     [](HookFixture& t) { t.Tweens().NewSequence().AppendInterval(0.05f).AppendCallback(ThrowOnce()); },
     "A sequence callback"},

    {"RoutineAtItsStart", [](HookFixture& t) { t.Soon([&t] { t.frameEnds->StartRoutine(ThrowAtOnce()); }); },
     "A routine on Frames"},
    {"RoutineResumed", [](HookFixture& t) { t.frameEnds->StartRoutine(ThrowAfterAFrame()); }, "A routine on Frames"},
    {"RoutineWaitCondition", [](HookFixture& t) { t.frameEnds->StartRoutine(WaitOnAThrowingCondition()); },
     "A routine's wait condition on Frames"},
    {"DelayedCall", [](HookFixture& t) { t.frameEnds->Invoke(ThrowOnce(), 0.1f); }, "A routine on Frames"},
    {"MainThreadJob", [](HookFixture& t) { t.eng.dispatcher().Enqueue(ThrowOnce()); }, "A main-thread job"},

    {"ButtonClick",
     [](HookFixture& t) {
       auto* button = t.Place<engine::Button>("Play");
       button->onClick.Subscribe(ThrowOnce());
       t.Tap({0, 0});
     },
     "onClick on Canvas/Play"},
    {"PointerClickHandler",
     [](HookFixture& t) {
       // The receiver takes the click itself, without a widget event in between.
       t.Place<ThrowingReceiver>("Tile");
       t.Tap({0, 0});
     },
     "OnPointerClick on Canvas/Tile"},
    {"ToggleValue",
     [](HookFixture& t) {
       auto* toggle = t.Place<engine::Toggle>("Sound");
       toggle->onValueChanged.Subscribe([fail = ThrowOnce()](bool) { fail(); });
       t.Tap({0, 0});
     },
     "onValueChanged on Canvas/Sound"},
    {"SliderValue",
     [](HookFixture& t) {
       auto* slider = t.Place<engine::Slider>("Volume");
       slider->onValueChanged.Subscribe([fail = ThrowOnce()](float) { fail(); });
       t.Soon([slider] { slider->SetValue(0.5f); });
     },
     "onValueChanged on Canvas/Volume"},
    {"DropdownValue",
     [](HookFixture& t) {
       auto* dropdown = t.Place<engine::Dropdown>("Quality");
       // With two options, index 1 is a real choice that differs from the first.
       dropdown->AddOptions({"Low", "High"});
       dropdown->onValueChanged.Subscribe([fail = ThrowOnce()](int) { fail(); });
       t.Soon([dropdown] { dropdown->SetValue(1); });
     },
     "onValueChanged on Canvas/Quality"},
    {"InputFieldValue",
     [](HookFixture& t) {
       auto* field = t.Place<engine::InputField>("Name");
       field->onValueChanged.Subscribe([fail = ThrowOnce()](const std::string&) { fail(); });
       t.Soon([field] { field->SetText("Rider"); });
     },
     "onValueChanged on Canvas/Name"},
    {"InputFieldEndEdit",
     [](HookFixture& t) {
       auto* field = t.Place<engine::InputField>("Name");
       field->onEndEdit.Subscribe([fail = ThrowOnce()](const std::string&) { fail(); });
       t.Soon([field] {
         // Editing has to begin before it can end, so the field is activated first.
         field->ActivateInputField();
         field->DeactivateInputField();
       });
     },
     "onEndEdit on Canvas/Name"},
    {"ScrollRectValue",
     [](HookFixture& t) {
       auto* scroll = t.Place<engine::ScrollRect>("List");
       // Content of height 600 in a view of height 100 leaves room to scroll; moving it by 100
       // below is what raises the event.
       auto* content =
           t.Box("Content", scroll->gameObject(), {0, 0}, {200, 600})->GetComponent<engine::RectTransform>();
       scroll->content = content;
       scroll->onValueChanged.Subscribe([fail = ThrowOnce()](engine::Vec2) { fail(); });
       t.Soon([content] { content->SetAnchoredPosition({0, 100}); });
     },
     "onValueChanged on Canvas/List"},

    {"SceneBuilder",
     [](HookFixture& t) {
       // The builder runs once for this load, so it can throw without the ThrowOnce guard.
       t.eng.scenes().Register("Race", [](engine::Scene&) { throw std::runtime_error("boom"); });
       t.eng.scenes().LoadSceneAsync("Race");
     },
     "The builder of scene Race"},
    {"AnimationEvent",
     [](HookFixture&) {
       engine::BuildScope scope;  // the animator wakes with its state
       GameObject* dancer = GameObject::Create("Dancer");
       // On the same object as the animator, whose events it receives. The event lies 0.1 into the
       // clip and is reached within the frames of the test.
       dancer->AddComponent<ThrowingReceiver>();
       auto clip = std::make_shared<engine::AnimationClip>(1.0f, true);
       clip->AddEvent(0.1f, "Step");
       dancer->AddComponent<engine::Animator>()->AddState("Dance", clip);
     },
     "Animation event Step on Dancer"},
    {"TriggerContact",
     [](HookFixture&) {
       GameObject* bike = GameObject::Create("Bike");
       // The trigger and the receiver are on Bike, so the log names Bike. Neither object is moved,
       // so the two boxes overlap from the start.
       bike->AddComponent<engine::BoxCollider>()->isTrigger = true;
       bike->AddComponent<ThrowingReceiver>();
       GameObject::Create("Car")->AddComponent<engine::BoxCollider>();
     },
     "OnTriggerEnter on Bike"},

    {"Awake", [](HookFixture& t) { t.Soon([] { GameObject::Create("Bike")->AddComponent<Faulty>("Awake"); }); },
     "Awake on Bike"},
    {"OnEnable", [](HookFixture& t) { t.Soon([] { GameObject::Create("Bike")->AddComponent<Faulty>("OnEnable"); }); },
     "OnEnable on Bike"},
    {"Start", [](HookFixture&) { GameObject::Create("Bike")->AddComponent<Faulty>("Start"); }, "Start on Bike"},
    {"FixedUpdate", [](HookFixture&) { GameObject::Create("Bike")->AddComponent<Faulty>("FixedUpdate"); },
     "FixedUpdate on Bike"},
    {"Update", [](HookFixture&) { GameObject::Create("Bike")->AddComponent<Faulty>("Update"); }, "Update on Bike"},
    {"LateUpdate", [](HookFixture&) { GameObject::Create("Bike")->AddComponent<Faulty>("LateUpdate"); },
     "LateUpdate on Bike"},
    {"OnDisable",
     [](HookFixture& t) {
       // Created ahead of the frame, so the component is already enabled when Soon switches the
       // object off and OnDisable is called.
       GameObject* bike = GameObject::Create("Bike");
       bike->AddComponent<Faulty>("OnDisable");
       t.Soon([bike] { bike->SetActive(false); });
     },
     "OnDisable on Bike"},
    {"OnDestroy",
     [](HookFixture& t) {
       GameObject* bike = GameObject::Create("Bike");
       bike->AddComponent<Faulty>("OnDestroy");
       // The handler throws while the engine takes the object down, not inside this action.
       t.Soon([bike] { GameObject::Destroy(bike); });
     },
     "OnDestroy on Bike"},
    {"OnApplicationPause",
     [](HookFixture& t) {
       GameObject::Create("Bike")->AddComponent<Faulty>("OnApplicationPause");
       // The pause is not lifted again; the frame check still holds because it goes by the
       // engine's own frame count.
       t.Soon([&t] { t.eng.SetApplicationPaused(true); });
     },
     "OnApplicationPause on Bike"},
};

// Uses the name column as the test name, so names must be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(EveryKindOfHook, GuardedHooksTest, ::testing::ValuesIn(kHookCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// What goes on after a throw: the rest of the raise, the queue, the phase, the other tweens.
class AfterAThrowTest : public HookFixture {};

TEST_F(AfterAThrowTest, TheOtherHandlersJobsAndHooksStillRun) {
  engine::LogCapture capture;
  int after = 0;
  scoreChanged.Subscribe([](int) { throw std::runtime_error("boom"); });
  scoreChanged.Subscribe([&after](int) { ++after; });
  // Raised directly by the test and not from a frame, so the guard has to be in Raise itself.
  scoreChanged.Raise(1);
  EXPECT_EQ(after, 1);

  eng.dispatcher().Enqueue([] { throw std::runtime_error("boom"); });
  eng.dispatcher().Enqueue([&after] { ++after; });
  eng.AddHook(FramePhase::Render, [] { throw std::runtime_error("boom"); });
  eng.AddHook(FramePhase::Render, [&after] { ++after; });
  // A single step runs the two jobs and the two Render hooks; together with the event handler
  // above that makes 3.
  eng.Step(kFrame);
  EXPECT_EQ(after, 3);
  // One line for each kind: the event handler, the job and the hook.
  EXPECT_EQ(capture.CountLevel(engine::LogLevel::Error), 3);
}

TEST_F(AfterAThrowTest, ATweenWhoseCallbackThrowsPlaysOnAndOthersAreUntouched) {
  engine::LogCapture capture;
  float shown = 0, other = 0;
  bool killed = false;
  engine::TweenHandle thrower = Tweens()
                                    .TweenFloat(0, 1, 0.2f, [&shown](float v) { shown = v; })
                                    .OnUpdate(ThrowOnce())
                                    .OnComplete(ThrowOnce())
                                    .OnKill([&killed] { killed = true; });
  Tweens().TweenFloat(0, 1, 0.2f, [&other](float v) { other = v; });
  // Longer than the 0.2 the tweens last, so both have completed.
  eng.RunFor(0.5f, kFrame);
  EXPECT_EQ(shown, 1.0f);
  EXPECT_EQ(other, 1.0f);
  // The kill callback still comes although onUpdate and onComplete, called before it, have both
  // thrown.
  EXPECT_TRUE(killed);
  EXPECT_FALSE(thrower.IsActive());
  // One error from onUpdate and one from onComplete. Neither stops the tween, in contrast to a
  // throwing setter.
  EXPECT_EQ(capture.CountLevel(engine::LogLevel::Error), 2);
}

TEST_F(AfterAThrowTest, ATweenWhoseSetterThrowsIsKilled) {
  engine::LogCapture capture;
  bool killed = false;
  int sets = 0;
  engine::TweenHandle tween = Tweens()
                                  .TweenFloat(0, 1, 0.2f,
                                              [&sets](float) {
                                                // Throws on each call, so a tween that played on
                                                // would raise both the count and the number of
                                                // errors frame by frame.
                                                ++sets;
                                                throw std::runtime_error("boom");
                                              })
                                  .OnKill([&killed] { killed = true; });
  eng.RunFor(0.5f, kFrame);
  EXPECT_EQ(sets, 1);
  // The kill callback runs for this ending too, so cleanup that hangs on it is not lost.
  EXPECT_TRUE(killed);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_TRUE(capture.Contains("the tween is killed"));
}

TEST_F(AfterAThrowTest, AThrowingSceneBuilderLoadsNothingAndItsObjectsNeverWake) {
  engine::LogCapture capture;
  std::vector<std::string> calls;
  eng.scenes().Register("Race", [&calls](engine::Scene&) {
    // Made before the throw, so there is a half-built scene to get rid of. The recorder would
    // write its lifecycle calls into the list.
    GameObject::Create("Road")->AddComponent<Recorder>(&calls, "Road");
    throw std::runtime_error("boom");
  });
  int loadedEvents = 0;
  eng.scenes().sceneLoaded.Subscribe([&loadedEvents](engine::Scene&) { ++loadedEvents; });
  int scenesBefore = eng.scenes().sceneCount();
  auto load = eng.scenes().LoadSceneAsync("Race");
  eng.RunFor(0.2f, kFrame);

  EXPECT_TRUE(load->isDone);
  // A failed load still counts as done, so code that waits for isDone is not left hanging; failed
  // tells the two outcomes apart.
  EXPECT_TRUE(load->failed);
  EXPECT_EQ(eng.scenes().sceneCount(), scenesBefore);
  EXPECT_EQ(eng.scenes().GetSceneByName("Race"), nullptr);
  EXPECT_EQ(loadedEvents, 0);
  // Not even Awake was called, so objects made by a builder must not wake before it has returned.
  EXPECT_TRUE(calls.empty());
  EXPECT_TRUE(capture.Contains("the scene is not loaded"));
  // The direct load runs the same throwing builder and reports it by a null result; the exception
  // does not reach the caller.
  EXPECT_EQ(eng.scenes().LoadScene("Race"), nullptr);
}

// A component whose Awake or Start threw is left half set up: it is disabled and its routines stop.
class HalfSetUpTest : public HookFixture, public ::testing::WithParamInterface<const char*> {};

// Starts a routine in Awake and in Start, counting what the component gets afterwards.
class Starter : public Faulty {
 public:
  using Faulty::Faulty;
  void Awake() override {
    // Started before the throw, so there is a routine that has to be stopped with the component.
    StartRoutine(Tick());
    Faulty::Awake();
  }
  void Start() override {
    StartRoutine(Tick());
    Faulty::Start();
  }
  int ticks = 0;

 private:
  engine::Routine Tick() {
    for (;;) {
      co_await engine::NextFrame{};
      // Reached one frame after the start at the earliest, so 0 means that the routine was stopped
      // before its first resume.
      ++ticks;
    }
  }
};

TEST_P(HalfSetUpTest, TheComponentIsDisabledWithOneLineAndGetsNoUpdate) {
  engine::LogCapture capture;
  GameObject* bike = GameObject::Create("Bike");
  // Sits on the same object and never throws, which shows that the component is switched off and
  // not the whole object.
  auto* neighbour = bike->AddComponent<Faulty>("");
  auto* broken = bike->AddComponent<Starter>(GetParam());
  eng.RunFor(0.2f, kFrame);

  EXPECT_FALSE(broken->enabled());
  EXPECT_EQ(broken->updates, 0);
  // In the Start case this covers two routines, as the one begun in Awake is already waiting when
  // Start throws.
  EXPECT_EQ(broken->ticks, 0);
  EXPECT_GT(neighbour->updates, 0);
  // Guards the read of the first line below, where the whole text is compared and not just its
  // beginning.
  ASSERT_EQ(capture.CountLevel(engine::LogLevel::Error), 1);
  EXPECT_EQ(capture.Lines()[0].message,
            std::string("[Engine] ") + GetParam() + " on Bike threw: boom; the component is disabled");

  // Game code may still switch it on again; it is not started twice.
  broken->SetEnabled(true);
  eng.RunFor(0.1f, kFrame);
  // Updates come again, so the failure turns the component off without barring it for good.
  EXPECT_GT(broken->updates, 0);
}

// The value serves twice: it picks the call that throws and is the call's name in the expected log
// line.
INSTANTIATE_TEST_SUITE_P(AwakeOrStart, HalfSetUpTest, ::testing::Values("Awake", "Start"));
