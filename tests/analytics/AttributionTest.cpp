/*
 * Checks how the conversion answer of the attribution client becomes a user event in the analytics
 * file. AFConversion asks when it starts and the answer arrives on a later frame; the outcome is
 * User_Organic, User_Acquire or no event, depending on af_status. Some tests call UserConversion
 * on the data manager directly, others go through the component with a chosen conversion source.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "analytics/AnalyticsWorld.h"
#include "core/data/RecordJson.h"
#include "services/analytics/FirebaseDataEvents.h"
#include "services/attribution/AFConversion.h"

using analyticstest::Json;

namespace {

class AttributionTest : public analyticstest::AnalyticsWorld {
 protected:
  AttributionTest() {
    data->events = &Orvane::FirebaseDataEvents::Shared();
    // With this switch off UserConversion sends nothing, so the tests that expect events depend on
    // it.
    data->AF_Conversion = true;
  }

  // Starts the attribution component and lets its answer arrive.
  void StartAttribution() {
    auto* conversion = engine::GameObject::Create("AFConversion")->AddComponent<Orvane::AFConversion>();
    conversion->isDebug = true;
    eng.RunFor(0.1f);
  }
};

TEST_F(AttributionTest, AfStatusDecidesBetweenOrganicAndAcquired) {
  struct Case {
    const char* data;
    std::vector<std::string> events;
  };
  // The comparison ignores case. A string other than organic, even an empty one, counts as
  // acquired, while a missing, null or non-string value sends nothing.
  const std::vector<Case> cases = {
      {R"({"af_status": "Organic"})", {"User_Organic"}},
      {R"({"af_status": "ORGANIC", "media_source": "x"})", {"User_Organic"}},
      {R"({"af_status": "Non-organic"})", {"User_Acquire"}},
      {R"({"af_status": ""})", {"User_Acquire"}},
      {R"({"media_source": "x"})", {}},
      {R"({"af_status": null})", {}},
      {R"({"af_status": 1})", {}},
      {R"({"af_status": ["Organic"]})", {}},
  };
  for (const Case& c : cases) {
    // EventNames reads the whole file, so the events of the case before have to go first.
    std::filesystem::remove(folder / platform::EventLogFile::kFileName);
    data->UserConversion(Json::parse(c.data));
    EXPECT_EQ(EventNames(), c.events) << c.data;
  }
}

TEST_F(AttributionTest, UserConversionSendsNothingWithTheSwitchOffAndLeavesTheRecordAlone) {
  data->AF_Conversion = false;
  // Compared as parsed JSON at the end to show that neither call touched the player record.
  const Json before = Json::parse(Orvane::RecordJson::WriteText(data->playerModel()));
  data->UserConversion(Json::parse(R"({"af_status": "Organic"})"));
  EXPECT_TRUE(Events().empty());
  data->AF_Conversion = true;
  data->UserConversion(Json::parse(R"({"af_status": "Organic"})"));
  EXPECT_EQ(EventNames(), std::vector<std::string>{"User_Organic"});
  EXPECT_EQ(Json::parse(Orvane::RecordJson::WriteText(data->playerModel())), before);
}

TEST_F(AttributionTest, TheConversionSourceDecidesTheAnswer) {
  std::ofstream(folder / "acquired.json") << R"({"af_status": "Non-organic", "campaign": "spring"})";
  // Cut off after the colon, so the file can be read but not parsed; missing.json below is not
  // created and fails at reading.
  std::ofstream(folder / "broken.json") << "{\"af_status\": ";
  struct Case {
    std::string source;
    std::vector<std::string> events;
    const char* log;
  };
  const std::vector<Case> cases = {
      {"organic", {"User_Organic"}, "didReceiveConversionData: {\"af_status\":\"Organic\"}"},
      {"non-organic", {"User_Acquire"}, "didReceiveConversionData"},
      {"fail", {}, "didReceiveConversionDataWithError: Conversion data are not available"},
      {(folder / "acquired.json").string(), {"User_Acquire"}, "didReceiveConversionData"},
      {(folder / "broken.json").string(), {}, "The conversion data are not a JSON object"},
      {(folder / "missing.json").string(), {}, "didReceiveConversionDataWithError: Cannot read"},
  };
  for (const Case& c : cases) {
    std::filesystem::remove(folder / platform::EventLogFile::kFileName);
    logs.Clear();
    // Set before the component starts, because that is when it asks for the data.
    platform::AttributionClient::Shared().SetConversionSource(c.source);
    StartAttribution();
    EXPECT_EQ(EventNames(), c.events) << c.source;
    EXPECT_EQ(logs.Count(c.log), 1) << c.source;
  }
}

TEST_F(AttributionTest, AnAnswerForAComponentThatIsGoneIsNotDelivered) {
  auto* object = engine::GameObject::Create("AFConversion");
  object->AddComponent<Orvane::AFConversion>();
  eng.Step(1.0f / 60.0f);  // started: the answer is queued for the next frame
  engine::GameObject::DestroyImmediate(object);
  // Gives the queued answer frames in which to arrive; with its receiver destroyed it must leave
  // no event.
  eng.RunFor(0.1f);
  EXPECT_TRUE(Events().empty());
}

}  // namespace
