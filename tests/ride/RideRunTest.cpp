#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "core/data/GZip.h"

namespace fs = std::filesystem;

namespace {

// Through the age screen of a new player into the first-run ride of level 1 of LIBERTY.
constexpr const char* kPastTheAgeScreen =
    "5 click UISelectAge/BtnNext\n5.5 click UISelectAge/BtnNext\n6.5 click UISelectAge/BtnDone\n";

// Runs the game headless with options and an input script on the data folder scratch/data; returns its output.
std::string RunGame(const fs::path& scratch, const std::string& options, const std::string& script) {
  std::ofstream(scratch / "ride.txt") << script;
  fs::path log = scratch / "log.txt";
  std::string command = std::string("'") + ORVANE_GAME_BINARY + "' --headless " + options + " --data-dir '" +
                        (scratch / "data").string() + "' --script '" + (scratch / "ride.txt").string() + "' > '" +
                        log.string() + "' 2>&1";
  int status = std::system(command.c_str());
  std::stringstream output;
  output << std::ifstream(log).rdbuf();
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output.str();
  return output.str();
}

fs::path FreshScratch(const std::string& name) {
  fs::path scratch = fs::temp_directory_path() / (name + "-" + std::to_string(::getpid()));
  fs::remove_all(scratch);
  fs::create_directories(scratch / "data");
  return scratch;
}

nlohmann::json ReadSave(const fs::path& data) {
  std::ifstream in(data / "com.orvane.moto.gd", std::ios::binary);
  std::stringstream bytes;
  bytes << in.rdbuf();
  return nlohmann::json::parse(Orvane::GZip::Decompress(bytes.str()));
}

}  // namespace

// The game itself, headless, on a fresh save: through the age screen into level 1 of LIBERTY with
// the throttle held, to the finish line.
TEST(RideRunTest, AHeldThrottleRidesLevelOneToItsEnd) {
  fs::path scratch = FreshScratch("orvane-ride-run");
  // W is pressed once and held: a held key holds the throttle through the count-down, a crash and a revive.
  std::string output = RunGame(scratch, "--seconds 180", std::string(kPastTheAgeScreen) + "8 key down W\n");
  fs::remove_all(scratch);

  EXPECT_NE(output.find("OnSceneLoaded: highway_day"), std::string::npos) << output;
  EXPECT_NE(output.find("[LevelController] Ride started: level 1 of mode CAREER"), std::string::npos);
  EXPECT_NE(output.find("[LevelController] Ride completed: level 1"), std::string::npos) << output;
}

// Whatever the ad network does (fills, has nothing, never answers, answers late), a new player gets
// through the first-run screens and rides level 1 to its end, and the log says what the ads did, in
// order: with fill, the interstitial behind the won ride's gate shows and closes before the result.
TEST(RideRunTest, LevelOneIsRiddenToItsEndWhateverTheAdNetworkDoes) {
  struct Case {
    const char* mode;
    std::vector<std::string> adsLogInOrder;
  };
  const Case cases[] = {
      {"fill",
       {"Send event: Ad_inters_show_Active, Parameter (typeAds: Inter_Default, place: gameplay_win",
        "[AdsController] Admob Inter_Default close", "[PopupBase] Show WinMissionUI"}},
      {"nofill", {"[AdsController] Admob Inter_Default load fail: No fill."}},
      {"silent", {"[AdsController] Admob Inter_Default load fail: no answer in time"}},
      {"slow", {"[AdsController] Admob Inter_Default load success: 20"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    fs::path scratch = FreshScratch(std::string("orvane-ads-") + c.mode);
    std::string output = RunGame(scratch, std::string("--seconds 180 --ads ") + c.mode,
                                 std::string(kPastTheAgeScreen) + "8 key down W\n");
    fs::remove_all(scratch);
    EXPECT_NE(output.find("[LevelController] Ride completed: level 1, mission passed"), std::string::npos) << output;
    size_t at = 0;
    for (const std::string& line : c.adsLogInOrder) {
      at = output.find(line, at);
      ASSERT_NE(at, std::string::npos) << line << "\n" << output;
    }
  }
}

// With the ghost switched on, a ride of level 1 leaves its track in the data folder, and the next
// ride of level 1 (a new player again, the track kept) replays it.
TEST(RideRunTest, AGhostRideLeavesItsTrackAndTheNextRideReplaysIt) {
  fs::path scratch = FreshScratch("orvane-ghost-run");
  const std::string script = std::string(kPastTheAgeScreen) + "8 key down W\n";
  std::string first = RunGame(scratch, "--seconds 180 --ride-extras ghost", script);
  EXPECT_NE(first.find("[GhostManager] Replaying 0 shots"), std::string::npos) << first;
  EXPECT_NE(first.find("[GhostManager] Saved "), std::string::npos) << first;
  EXPECT_TRUE(fs::exists(scratch / "data" / "Level1.txt"));
  fs::remove(scratch / "data" / "com.orvane.moto.gd");
  std::string second = RunGame(scratch, "--seconds 180 --ride-extras ghost", script);
  fs::remove_all(scratch);
  EXPECT_EQ(second.find("[GhostManager] Replaying 0 shots"), std::string::npos) << second;
  EXPECT_NE(second.find("[GhostManager] Replaying "), std::string::npos) << second;
  EXPECT_NE(second.find("[LevelController] Ride completed: level 1"), std::string::npos) << second;
}

// An endless ride from the free-play screen on a fixed seed: the rider holds the throttle and moves to the
// outer left lane before the car ahead in the start lane is reached, and rides there until a car in that lane
// ends the ride. With the pick-ups switched on, the rider takes those that come down that lane, and the failed
// ride pays the gems taken into the save; without them no pick-up appears.
TEST(RideRunTest, AnEndlessRideTakesPickUpsOnlyWhenTheyAreSwitchedOnAndPaysTheirGems) {
  const std::string script =
      "5.3 click UIManager/Popups/UISelectEndless/Maps/Map1\n"
      "5.4 click UIManager/Popups/UISelectEndless/Times/Time1\n"
      "5.5 click UIManager/Popups/UISelectEndless/Road/btnOneWay\n"
      "5.6 click UIManager/Popups/UISelectEndless/btnRace\n"
      "6 key down W\n"
      "14 key down A\n"
      "14.5 key up A\n";
  struct Case {
    const char* extras;
    bool pickUps;
  };
  for (const Case& ride : {Case{"--ride-extras pickups", true}, Case{"", false}}) {
    SCOPED_TRACE(ride.extras);
    fs::path scratch = FreshScratch("orvane-endless-run");
    std::string output =
        RunGame(scratch, std::string("--seed 1 --seconds 36 --open UISelectEndless ") + ride.extras, script);
    const nlohmann::json save = ReadSave(scratch / "data");
    fs::remove_all(scratch);

    const size_t started = output.find("[LevelController] Ride started: level 1 of mode ENDLESS");
    const size_t failed = output.find("[LevelController] Ride failed: level 1");
    ASSERT_NE(started, std::string::npos) << output;
    ASSERT_NE(failed, std::string::npos) << output;
    const std::string rideLog = output.substr(started, failed - started);
    int pickUps = 0;
    int gems = 0;
    const std::regex gemLine(R"(\[ItemEndless\] Picked up gems: \+(\d+))");
    for (std::sregex_iterator it(rideLog.begin(), rideLog.end(), gemLine), end; it != end; ++it) {
      gems += std::stoi((*it)[1]);
    }
    for (size_t at = rideLog.find("[ItemEndless] Picked up "); at != std::string::npos;
         at = rideLog.find("[ItemEndless] Picked up ", at + 1)) {
      ++pickUps;
    }
    EXPECT_EQ(output.find("[ItemEndless]", failed), std::string::npos) << "nothing is picked up after the ride";
    if (ride.pickUps) {
      // The steering is timed to the traffic and pick-ups that seed 1 draws: a change to the ride's random
      // draws needs it timed again.
      EXPECT_GE(pickUps, 2) << output;
      EXPECT_GE(gems, 1) << output;
    } else {
      EXPECT_EQ(pickUps, 0) << output;
    }
    EXPECT_EQ(save["currentGold"], gems) << "a new player's gems are those of the ride";
  }
}
