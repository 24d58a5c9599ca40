/*
 * Checks when the consent gatherer lets the ads start, using the local consent service in place of
 * a real one. Each test builds a ConsentWorld, starts a gathering and steps the engine through
 * simulated frames. CountRun stands in for the routine that starts the ads, so adStarts tells how
 * often consent let it through.
 */
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/consent/LocalConsent.h"
#include "services/ads/UMP.h"
#include <gtest/gtest.h>

using platform::ConsentMode;

namespace {

enum class FormAnswer { None, Accept, Decline };

// One path through the gathering: the service's mode, the player's answer, whether the ads may
// start, and a log text that must appear.
struct ConsentCase {
  const char* name;
  ConsentMode mode;
  FormAnswer answer;
  bool adsStart;
  const char* logged;
};

const ConsentCase kConsentCases[] = {
    {"NotRequired", ConsentMode::NotRequired, FormAnswer::None, true,
     "UMP Update NOTREQUIRED -- Consent has already been gathered or not required"},
    {"RequiredAndAccepted", ConsentMode::Required, FormAnswer::Accept, true, "UMP OBTAINED --> LOAD AND SHOW SUCCESS"},
    {"RequiredAndDeclined", ConsentMode::Required, FormAnswer::Decline, false, "UMP OBTAINED --> LOAD AND SHOW SUCCESS"},
    {"NeverAnswered", ConsentMode::Silent, FormAnswer::None, false, "no answer from the consent service in time"},
};

// The consent gatherer over the local consent service, with a routine that counts its runs.
class ConsentWorld {
 public:
  // The mode is set before the UMP object is created, so the component never sees another one.
  explicit ConsentWorld(ConsentMode mode) {
    platform::LocalConsent::Current().SetMode(mode);
    engine::BuildScope scope;
    ump = engine::GameObject::Create("UMP")->AddComponent<Orvane::UMP>();
  }

  // The count rises only after a short wait, so it proves that the routine was run to its end and
  // not merely created.
  engine::Routine CountRun() {
    co_await engine::WaitForSeconds{0.1f};
    ++adStarts;
  }
  void Gather() { ump->StartRoutine(ump->DOGatherConsent(CountRun())); }
  void Step(float seconds) { eng.RunFor(seconds, 1.0f / 60.0f); }

  // Declared before eng, so it is built first and destroyed last and is there for the engine's
  // whole life.
  engine::LogCapture logs;
  engine::Engine eng;
  Orvane::UMP* ump = nullptr;
  int adStarts = 0;
};

class ConsentScenarioTest : public ::testing::TestWithParam<ConsentCase> {};

TEST_P(ConsentScenarioTest, AdsStartOnceAndOnlyWhenTheServiceAllowsThem) {
  const ConsentCase& c = GetParam();
  ConsentWorld world(c.mode);
  world.Gather();
  world.Step(1);
  auto& consent = platform::LocalConsent::Current();
  // FormAnswer::None means that the test leaves the service alone, for modes in which no answer is
  // given to a form.
  if (c.answer != FormAnswer::None) {
    ASSERT_TRUE(consent.formShown());
    ASSERT_NE(engine::GameObject::Find("ConsentOverlay/ConsentForm/Accept"), nullptr);
    consent.AnswerForm(c.answer == FormAnswer::Accept);
  }
  // Together with the first second this makes 12 seconds, enough for the silent case to time out.
  world.Step(11);
  EXPECT_EQ(world.adStarts, c.adsStart ? 1 : 0);
  EXPECT_FALSE(world.ump->isChecking);
  EXPECT_TRUE(world.logs.Contains(c.logged)) << c.logged;
  EXPECT_EQ(world.ump->HasUnknownError, c.mode == ConsentMode::Silent);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConsentScenarioTest, ::testing::ValuesIn(kConsentCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConsentTest, ASecondGatheringWhileOneWaitsOnlyLogsAndTheTimeOutLetsALaterOneThrough) {
  ConsentWorld world(ConsentMode::Silent);
  world.Gather();
  world.Step(1);
  world.Gather();
  world.Step(0.1f);
  // The second gathering is turned away with exactly one error, while the first is still waiting.
  EXPECT_EQ(world.logs.CountLevel(engine::LogLevel::Error), 1);
  EXPECT_TRUE(world.logs.Contains("UMP UNKNOWN CHECKING"));

  // About 11 seconds have now passed since the first gathering, so its time-out has ended the
  // check.
  world.Step(10);
  EXPECT_FALSE(world.ump->isChecking);
  platform::LocalConsent::Current().SetMode(ConsentMode::NotRequired);
  world.Gather();
  world.Step(1);
  // One run in total: neither the timed-out gathering nor the rejected one started the ads.
  EXPECT_EQ(world.adStarts, 1);
}

TEST(ConsentTest, AFormThatTakesLongerThanTheTimeOutStillCounts) {
  ConsentWorld world(ConsentMode::Required);
  world.Gather();
  // The 15 seconds exceed the wait that ends a silent gathering, yet with the form open the check
  // must still be going on.
  world.Step(15);
  EXPECT_TRUE(world.ump->isChecking);
  platform::LocalConsent::Current().AnswerForm(true);
  world.Step(1);
  EXPECT_EQ(world.adStarts, 1);
  EXPECT_FALSE(world.ump->HasUnknownError);
}

TEST(ConsentTest, TheFormIsShownOnceAndAResetAsksAgain) {
  ConsentWorld world(ConsentMode::Required);
  auto& consent = platform::LocalConsent::Current();
  world.Gather();
  world.Step(1);
  consent.AnswerForm(true);
  world.Step(1);
  world.Gather();
  world.Step(1);
  // The earlier answer is remembered, so the second gathering runs its routine without a form and
  // the count reaches 2.
  EXPECT_FALSE(consent.formShown());
  EXPECT_EQ(world.adStarts, 2);

  world.ump->ResetConsentInformation();
  world.Gather();
  world.Step(1);
  EXPECT_TRUE(consent.formShown());
}

}  // namespace
