/*
 * Runs the country lookup against a loopback HTTP server and checks what ends up in the player
 * record and in the log. Detect returns only after the routine has stopped, so the expectations
 * after it see the final state.
 */
#include <gtest/gtest.h>

#include "analytics/AnalyticsWorld.h"
#include "support/LoopbackHttpServer.h"

using testsupport::LoopbackHttpServer;

namespace {

class CountryTest : public analyticstest::AnalyticsWorld {
 protected:
  // Runs the lookup to its end.
  void Detect() {
    engine::RoutineHandle lookup = data->StartRoutine(data->DetectCountry());
    ASSERT_TRUE(StepUntil([&] { return !lookup.Running(); }));
  }
};

TEST_F(CountryTest, TheAnsweredCountryIsStoredInTheRecord) {
  LoopbackHttpServer server([](const std::string&) {
    return LoopbackHttpServer::Answer{200, R"({"ip":"1.2.3.4","country":"DE"})"};
  });
  // The space is deliberate: the server must receive it as %20.
  data->countryService = server.Url("/lookup?fields=ip country");
  Detect();
  EXPECT_EQ(data->playerModel().country, "DE");
  EXPECT_EQ(server.Paths(), std::vector<std::string>{"/lookup?fields=ip%20country"});
}

TEST_F(CountryTest, UnusableAnswersAreLoggedAndChangeNothing) {
  struct Case {
    LoopbackHttpServer::Answer answer;
    const char* reason;
  };
  const std::vector<Case> cases = {
      {{500, "{}"}, "HTTP status 500"},
      {{200, "<html>"}, "the answer names no country"},
      {{200, R"({"ip":"1.2.3.4"})"}, "the answer names no country"},
      {{200, R"({"ip":"1.2.3.4","country":7})"}, "country: expected a string"},
  };
  for (const Case& c : cases) {
    // Two cases share a reason, so a log kept from the case before would raise the count to 2.
    logs.Clear();
    LoopbackHttpServer server([&c](const std::string&) { return c.answer; }, 1);
    data->countryService = server.Url("/");
    // A country set beforehand shows that a failed lookup keeps the old value instead of clearing
    // it.
    data->playerModel().country = "FR";
    Detect();
    EXPECT_EQ(data->playerModel().country, "FR") << c.reason;
    EXPECT_EQ(logs.Count(std::string("Get country error: ") + c.reason), 1) << c.reason;
  }
}

TEST_F(CountryTest, WithoutAServiceNothingIsAsked) {
  Detect();
  EXPECT_EQ(data->playerModel().country, "");
  EXPECT_EQ(logs.Count("Get country error"), 0);
}

}  // namespace
