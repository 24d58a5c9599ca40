/*
 * Runs the built game as a separate process and judges it by its exit code, its log and the files
 * it leaves behind. RunGame goes through the shell and blocks until the game ends; StartGame forks
 * instead, for tests that signal the game or prepare the child, and WaitForGame must follow it to
 * reap the process. Both routes collect the log in the same output.txt inside the test's scratch
 * folder. The tests expect code 0 for a normal end, 2 for refused arguments, scripts or data, and
 * 3 for a data folder in use. Scripted clicks are timed in seconds, so a change in how long a
 * screen takes can break them.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>

#include "core/data/Assets.h"
#include "core/data/GZip.h"
#include <thread>
#include <vector>

#include "core/data/Assets.h"
#include "core/data/DataFolderLock.h"
#include "core/data/DurableFile.h"
#include "core/data/GZip.h"
#include "core/data/RecordJson.h"

namespace fs = std::filesystem;

namespace {

// Holds what remains of a finished run. The exit code is -1 when the process waited for did not
// end by exiting, for example when a signal killed it.
struct GameRun {
  int exitCode = -1;
  std::string output;  // standard error and output together

  // Steps one character past each hit, so overlapping matches count: "aa" occurs twice in "aaa".
  // Tests compare with 1 instead of only looking for the text, which also catches a step that
  // happens twice.
  int Count(const std::string& fragment) const {
    int count = 0;
    for (size_t at = output.find(fragment); at != std::string::npos; at = output.find(fragment, at + 1)) ++count;
    return count;
  }
};

// Runs the game executable with arguments in a scratch folder of its own.
class ExecutableTest : public ::testing::Test {
 protected:
  // The scratch path is a member initializer, so it is already set when this body runs. The
  // destructor deletes the folder after failed tests too, which is why the assertions print the
  // captured output.
  ExecutableTest() { fs::create_directories(scratch); }
  ~ExecutableTest() override { fs::remove_all(scratch); }

  // Both parameters are pasted into a shell command. Callers therefore quote their own paths, and
  // an environment must read NAME='value' with a space after it, or it would run into the
  // program's name.
  GameRun RunGame(const std::string& arguments, const std::string& environment = "") {
    fs::path output = scratch / "output.txt";
    // The order of the redirections matters: standard error is pointed at wherever standard output
    // goes at that moment, so the file has to come first.
    std::string command = environment + "'" + ORVANE_GAME_BINARY + "' " + arguments + " > '" + output.string() + "' 2>&1";
    int status = std::system(command.c_str());
    GameRun run;
    // std::system returns a wait status, not the exit code itself: on Linux a game ending with
    // code 2 shows up as 512 until WEXITSTATUS unpacks it.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(output);
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
  }

  // Starts the game with arguments, its output going to output.txt; childSetup runs in the child
  // just before the game starts.
  pid_t StartGame(const std::vector<std::string>& arguments, const std::function<void()>& childSetup = {}) {
    const std::string output = (scratch / "output.txt").string();
    pid_t child = fork();
    // The parent leaves here with the child's process id. The -1 of a failed fork leaves here too,
    // so a caller about to signal the process has to check for a value above 0.
    if (child != 0) return child;
    // Opened before childSetup runs, because that may switch to a user who could not create this
    // file. Descriptors 1 and 2 then share one file position, so the two streams follow each other
    // instead of overwriting.
    int fd = ::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
    ::dup2(fd, 1);
    ::dup2(fd, 2);
    // Runs in the child alone: changes to the environment or the user id carry over into the game
    // through execv and leave the test process as it was.
    if (childSetup) childSetup();
    std::vector<char*> argv{const_cast<char*>(ORVANE_GAME_BINARY)};
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    // execv finds the end of the list by this null pointer, and it returns only on failure. _exit
    // then ends the child at once, without running the test's destructors, which would delete the
    // scratch folder under the parent.
    argv.push_back(nullptr);
    ::execv(ORVANE_GAME_BINARY, argv.data());
    ::_exit(127);
  }

  // Blocks until the child has ended, with no time limit, and reads the output only afterwards,
  // when nothing more can be added to it.
  GameRun WaitForGame(pid_t child) {
    int status = 0;
    ::waitpid(child, &status, 0);
    GameRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream in(scratch / "output.txt");
    std::stringstream text;
    text << in.rdbuf();
    run.output = text.str();
    return run;
  }

  static std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  // The process id and the test's name keep tests apart when several test processes run at once.
  fs::path scratch = fs::temp_directory_path() / ("orvane-exe-" + std::to_string(::getpid()) + "-" +
                                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
};

TEST_F(ExecutableTest, HeadlessRunOnANewDataFolderGoesThroughTheStartSequence) {
  fs::path data = scratch / "data";
  GameRun run = RunGame("--headless --seconds 12 --data-dir '" + data.string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.Count("OnSceneLoaded: 2_GarageScene"), 1) << run.output;
  EXPECT_EQ(run.Count("UMP UNKNOWN --> UPDATE"), 1) << run.output;
  EXPECT_EQ(run.Count("[AdsController] Admob first init success"), 1) << run.output;
}

TEST_F(ExecutableTest, WithoutADataFolderTheSaveIsNamedAfterTheGamesPackageIdentifier) {
  // Set in the test's own process because the game inherits its environment from there. It is
  // removed right after the run, before any check, so that later tests in this process do not see
  // it.
  setenv("XDG_DATA_HOME", scratch.c_str(), 1);
  // The first save comes once the age screen has closed itself, after the loading screen and its 3 s
  // splash advertisement.
  GameRun run = RunGame("--headless --seconds 20");
  unsetenv("XDG_DATA_HOME");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_TRUE(fs::exists(scratch / "com.orvane.moto" / "com.orvane.moto.gd")) << run.output;
}

TEST_F(ExecutableTest, ScriptedRunFollowsItsScript) {
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the game opens it.
  std::ofstream(scratch / "run.txt") << "\xEF\xBB\xBF# a byte-order mark first, as some editors write\n"
                                        "# press and tilt\n0.5 key down Q\n1 tilt 0.3\n1.5 tap 960 540\n2 key up Q\n"
                                        "2.5 click UIManager/Popups/MenuMainUI\n";
  GameRun run = RunGame("--headless --seconds 3 --seed 7 --data-dir '" + (scratch / "data").string() + "' --script '" +
                    (scratch / "run.txt").string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // No screen has a rectangle yet: the click reaches the event system, which says why it cannot land.
  EXPECT_EQ(run.Count("[EventSystem] Cannot click"), 1) << run.output;
}

// The garage tour: the first-run screens and level 1, its result screen's home button, the selection
// screens into level 2, home again, one power step and a new name.
TEST_F(ExecutableTest, TheGarageTourRidesTwoLevelsBuysOnePowerStepAndRenames) {
  fs::path data = scratch / "data";
  std::string tour = (Orvane::Assets::Folder() / "demo" / "garage-tour.txt").string();
  // The script's clicks are fixed in time, so the seed is fixed as well, to keep the rides the
  // same from run to run.
  GameRun run = RunGame("--headless --seconds 275 --seed 7 --data-dir '" + data.string() + "' --script '" + tour + "'");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const char* steps[] = {"Show UISelectAge",           "Ride started: level 1 of mode CAREER",
                         "Ride completed: level 1",    "Show WinMissionUI",
                         "Show MenuMainUI",
                         "Show SelectModeUI",          "Show SelectCampaignUI",
                         "Show SelectLevelCampaignUI", "Ride started: level 2 of mode CAREER",
                         "Ride completed: level 2",    "Show WinMissionUI",
                         "Show MenuMainUI",
                         "Show UpgradeUI",             "Show MenuMainUI",
                         "Show InputNameUI"};
  size_t at = 0;
  for (const char* step : steps) {
    // Each search starts where the last step was found, so the steps must appear in this order,
    // with other lines allowed between them. It starts on the match, not after it, so two equal
    // neighbours in the list would both be satisfied by one log line.
    at = run.output.find(step, at);
    ASSERT_NE(at, std::string::npos) << "missing, or out of order: " << step << "\n" << run.output;
  }
  std::ifstream file(data / "com.orvane.moto.gd", std::ios::binary);
  // The extra parentheses around the first iterator keep this from being read as a function
  // declaration. The save is gzip-compressed JSON, so it is unpacked before parsing.
  std::string packed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  nlohmann::json save = nlohmann::json::parse(Orvane::GZip::Decompress(packed));
  EXPECT_EQ(save["listBike"][0]["LvPower"], 1);
  // Every coin earned is still there but the price of the one power step.
  EXPECT_EQ(save["currentCash"].get<int>(), save["totalCashCollected"].get<int>() - 600);
  const std::string name = save["name"];
  EXPECT_EQ(name.substr(name.size() - 4), " Ace");
}

TEST_F(ExecutableTest, BadArgumentsAndScriptsStopWithCodeTwo) {
  std::ofstream(scratch / "bad.txt") << "1 key down Q\n2 fly away\n";
  std::ofstream(scratch / "keys.txt") << "1 key down W\n\n3 key down Throttle\n";
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"--script '" + scratch.string() + "'", "is a folder, not a file"},
      {"--script '" + (scratch / "keys.txt").string() + "'", "keys.txt:3: unknown key name 'Throttle'"},
      {"--screenshot-at 2:shot.png", "--screenshot-at needs the window"},
      {"--speed 3", "unknown option '--speed'"},
      {"--seconds", "--seconds needs a value"},
      {"--script '" + (scratch / "bad.txt").string() + "'", "bad.txt:2: unknown command 'fly'"},
      {"--script '" + (scratch / "missing.txt").string() + "'", "cannot read the script"},
  };
  for (const auto& [arguments, message] : cases) {
    // --headless is added to each case, and for the screenshot row it is the very cause of the
    // refusal.
    GameRun run = RunGame("--headless " + arguments);
    EXPECT_EQ(run.exitCode, 2) << arguments;
    EXPECT_NE(run.output.find(message), std::string::npos) << run.output;
  }
}

TEST_F(ExecutableTest, ABrokenDataFileNamesItsFileAndFieldAndStopsWithCodeTwo) {
  const fs::path assets = scratch / "assets";
  // Works on a full copy, so one field is wrong and all else is valid, and the real assets stay
  // untouched.
  fs::copy(Orvane::Assets::Folder(), assets, fs::copy_options::recursive);
  std::ifstream in(assets / "data" / "bikes.json");
  Orvane::Json bikes = Orvane::Json::parse(in);
  // The largest 32-bit integer: the value still has the right JSON type, so it is its size that
  // has to be refused.
  bikes["listBike"][0]["maxEngineGear"] = 2147483647;
  std::ofstream(assets / "data" / "bikes.json") << bikes.dump();
  GameRun run = RunGame("--headless --seconds 1 --data-dir '" + (scratch / "data").string() + "'",
                        "ORVANE_ASSETS='" + assets.string() + "' ");
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("bikes.json: listBike[0].maxEngineGear"), std::string::npos) << run.output;
  // The data folder must not even have been created, so the assets are checked before anything is
  // saved.
  EXPECT_FALSE(fs::exists(scratch / "data")) << "nothing is written";
}

TEST_F(ExecutableTest, HelpListsTheOptionsAndStops) {
  GameRun run = RunGame("--help");
  EXPECT_EQ(run.exitCode, 0);
  // Searching backwards from position 0 can match only at 0, so this tests that the output starts
  // with the usage line.
  EXPECT_EQ(run.output.rfind("usage: orvane-moto", 0), 0u) << run.output;
  EXPECT_NE(run.output.find("--data-dir DIR"), std::string::npos) << run.output;
}

TEST_F(ExecutableTest, ASecondCopyOnTheSameDataFolderStopsWithCodeThreeAndTouchesNothing) {
  const fs::path data = scratch / "data";
  fs::create_directories(data);
  const fs::path save = data / "com.orvane.moto.gd";
  // These bytes are no valid save, and the temporary file has the kind of name that a normal start
  // clears away. Both must survive, since they may belong to the copy that is running.
  std::ofstream(save, std::ios::binary) << "the first copy's save";
  std::ofstream(save.string() + ".tmp-1-1") << "the first copy's write in progress";
  // The test process plays the first copy, so this lock object has to stay alive until the game
  // has run.
  Orvane::DataFolderLock firstCopy(data, "com.orvane.moto");
  // If the lock were not held, the run below would prove nothing.
  ASSERT_EQ(firstCopy.state(), Orvane::DataFolderLock::State::Held);

  GameRun run = RunGame("--headless --seconds 3 --data-dir '" + data.string() + "'");
  EXPECT_EQ(run.exitCode, 3) << run.output;
  EXPECT_NE(run.output.find("the game is already running with the data folder " + data.string()), std::string::npos)
      << run.output;
  EXPECT_EQ(ReadFile(save), "the first copy's save");
  EXPECT_TRUE(fs::exists(save.string() + ".tmp-1-1"));
}

TEST_F(ExecutableTest, StaleTemporaryFilesAreRemovedAtStart) {
  const fs::path data = scratch / "data";
  fs::create_directories(data);
  const fs::path save = data / "com.orvane.moto.gd";
  std::ofstream(save.string() + ".tmp-1-1") << "left by a crash";
  GameRun run = RunGame("--headless --seconds 1 --data-dir '" + data.string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  // TempFiles is asked about this save, so the check covers the planted file and anything the run
  // itself might have left.
  EXPECT_TRUE(Orvane::DurableFile::TempFiles(save).empty());
}

// A stop signal ends the frame under way; the game then writes what is queued and exits normally.
TEST_F(ExecutableTest, SigtermSavesTheLastProgressAndExitsWithCodeZero) {
  const fs::path data = scratch / "data";
  const fs::path save = data / "com.orvane.moto.gd";
  std::ofstream(scratch / "age.txt") << "8.5 click UISelectAge/BtnNext\n9 click UISelectAge/BtnNext\n"
                                        "10 click UISelectAge/BtnDone\n";
  // No --seconds is given: the game is meant to run until the signal stops it.
  pid_t game = StartGame({"--headless", "--data-dir", data.string(), "--script", (scratch / "age.txt").string()});
  // Must stop the test here: with a process id of -1, the kill below would signal every process
  // this user is allowed to signal.
  ASSERT_GT(game, 0);
  // The wait for the first save is limited to 120 s on a clock that time adjustments do not move.
  // When it runs out the signal is still sent, so the game is not left running.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  while (!fs::exists(save) && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  ::kill(game, SIGTERM);
  GameRun run = WaitForGame(game);
  ASSERT_TRUE(fs::exists(save)) << run.output;
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.Count("Stopping on signal 15."), 1) << run.output;
  // Parsing also shows that the file is whole, since a save cut short would not unpack and parse.
  Orvane::Json saved = Orvane::Json::parse(Orvane::GZip::Decompress(Orvane::DurableFile::ReadAll(save)));
  EXPECT_TRUE(saved["chooseAge"].get<bool>());
  EXPECT_GT(saved["age"].get<int>(), 0);
}

TEST_F(ExecutableTest, WithNoHomeFolderAnywhereTheGameSaysSoAndStopsWithCodeTwo) {
  // Only root can switch to an arbitrary user id, so other users skip this test.
  if (::geteuid() != 0) GTEST_SKIP() << "needs to run as a user the password database does not know";
  // Looks upward for an id with no password entry: if 54321 and 54322 were taken, it would settle
  // on 54323. Without an entry the game cannot find a home folder that way either.
  uid_t stranger = 54321;
  while (::getpwuid(stranger)) ++stranger;
  pid_t game = StartGame({"--headless", "--seconds", "1"}, [stranger] {
    ::unsetenv("HOME");
    ::unsetenv("XDG_DATA_HOME");
    // The group has to change first, because once the user id is given up the process may no
    // longer change its group. Code 126 keeps a failed switch apart from a failed start, 127, and
    // from the 2 expected of the game.
    if (::setgid(stranger) != 0 || ::setuid(stranger) != 0) ::_exit(126);
  });
  GameRun run = WaitForGame(game);
  EXPECT_EQ(run.exitCode, 2) << run.output;
  EXPECT_NE(run.output.find("there is no data folder"), std::string::npos) << run.output;
}

// A fresh player's age answers.
const char* const kAgeAnswers =
    "5 click UISelectAge/BtnNext\n5.5 click UISelectAge/BtnNext\n6.5 click UISelectAge/BtnDone\n";

// Script lines that hold the throttle from `from` to `to` (a script key is pressed anew every 2 s).
std::string HeldThrottle(int from, int to) {
  std::string lines;
  // The end is exclusive: from 8 to 12 gives a release at 8 and 10 and a press at 8.05 and 10.05.
  // No release follows the last press, so the key stays down until a later line lifts it.
  for (int t = from; t < to; t += 2) {
    lines += std::to_string(t) + " key up W\n" + std::to_string(t) + ".05 key down W\n";
  }
  return lines;
}

}  // namespace

// A fresh player on the first bike who only holds the throttle passes level 1 with its mission, whatever
// traffic the seed brings; Next on the result screen starts level 2, which is paused and continued (the
// first ride ever has no pause button).
TEST_F(ExecutableTest, AHeldThrottlePassesLevelOneAndTheNextLevelPausesAndContinues) {
  // Level 2 starts about 5 s after Next and its count-down lasts 4 s. The pause passes the interstitial
  // gate, which may show an ad first.
  std::ofstream(scratch / "ride.txt") << kAgeAnswers << HeldThrottle(8, 140)
                                      << "150 click WinMissionUI/BtnNext\n163 click GameplayUI/BtnPause\n"
                                         "175 click PausedUI/btnResume\n"
                                      << HeldThrottle(185, 200);
  // Each seed gets its own data folder, so each run is a new player's. Next at 150 s plus about 5
  // s of loading and 4 s of count-down puts level 2 under way near 159 s, ahead of the pause click
  // at 163 s.
  for (int seed : {1, 2, 3}) {
    SCOPED_TRACE(seed);
    fs::path data = scratch / ("data" + std::to_string(seed));
    GameRun run = RunGame("--headless --seconds 210 --seed " + std::to_string(seed) + " --data-dir '" +
                          data.string() + "' --script '" + (scratch / "ride.txt").string() + "'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
    const std::string& log = run.output;
    // Each search begins at the previous hit, which enforces the order. Once one fails, the later
    // ones start from npos and fail as well, so the first failure reported is the one that
    // matters.
    size_t firstRide = log.find("[LevelController] Ride started: level 1");
    size_t hud = log.find("Show GameplayUI", firstRide);
    size_t passed = log.find("[LevelController] Ride completed: level 1, mission passed", hud);
    size_t result = log.find("Show WinMissionUI", passed);
    size_t next = log.find("[LevelController] Ride started: level 2", result);
    size_t pause = log.find("Show PausedUI", next);
    ASSERT_NE(firstRide, std::string::npos) << log;
    EXPECT_NE(hud, std::string::npos) << log;
    EXPECT_NE(passed, std::string::npos) << log;
    EXPECT_NE(result, std::string::npos) << log;
    EXPECT_NE(next, std::string::npos) << log;
    EXPECT_NE(pause, std::string::npos) << log;
    // A click that cannot land is logged under this tag, so a count of 0 shows that the timed
    // clicks met their screens.
    EXPECT_EQ(run.Count("[EventSystem]"), 0) << log;
  }
}

// The authoring command renumbers a catalogue of the assets it is pointed at, and nothing else runs.
TEST_F(ExecutableTest, TheAuthoringCommandRewritesOneCatalogue) {
  fs::path assets = scratch / "assets";
  fs::create_directories(assets / "data");
  // Without the recursive option only the files directly inside the folder are copied.
  fs::copy(fs::path(ORVANE_SOURCE_DIR) / "assets" / "data", assets / "data");
  {
    // The enclosing block closes the stream, so the catalogue is complete on disk before the
    // command reads it.
    std::ofstream words(assets / "data" / "words.json");
    // Both words carry the same Id, 7, so finding 1 and 2 afterwards proves that they were
    // renumbered. The second also lacks IsClaim, which must not stop the command.
    words << R"({"listWord": [{"Id": 7, "Name": "MOTO", "IsClaim": false}, {"Id": 7, "Name": "RIDER"}]})";
  }
  std::string env = "ORVANE_ASSETS='" + assets.string() + "' ";
  std::string command = env + "'" + ORVANE_GAME_BINARY + "' --author force-data words > /dev/null 2>&1";
  ASSERT_EQ(WEXITSTATUS(std::system(command.c_str())), 0);
  std::ifstream in(assets / "data" / "words.json");
  std::string text((std::istreambuf_iterator<char>(in)), {});
  // The space after the colon is part of the match, so this depends on the layout in which the
  // command writes the file.
  EXPECT_NE(text.find("\"Id\": 1"), std::string::npos) << text;
  EXPECT_NE(text.find("\"Id\": 2"), std::string::npos) << text;
  // Asking for levels must end with 1, which differs from both success and the 2 of refused
  // arguments.
  command = env + "'" + ORVANE_GAME_BINARY + "' --author force-data levels > /dev/null 2>&1";
  EXPECT_EQ(WEXITSTATUS(std::system(command.c_str())), 1);
}

// The earlier screens open over the first-run screens 4.8 s into the run (the script's clock), before the
// first-run ride takes over.
TEST_F(ExecutableTest, TheEarlierFreePlayScreenRidesTheModeItWasOpenedFor) {
  // The first click comes half a second after the screen opens at 4.8 s.
  std::ofstream(scratch / "run.txt") << "5.3 click UIManager/Popups/UISelectEndless/Maps/Map1\n"
                                        "5.4 click UIManager/Popups/UISelectEndless/Times/Time1\n"
                                        "5.5 click UIManager/Popups/UISelectEndless/Road/btnOneWay\n"
                                        "5.6 click UIManager/Popups/UISelectEndless/btnRace\n";
  GameRun run = RunGame("--headless --seconds 20 --data-dir '" + (scratch / "data").string() +
                        "' --open UISelectEndless --script '" + (scratch / "run.txt").string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.Count("[ScreenOpener] Opening UISelectEndless at 4.8"), 1) << run.output;
  EXPECT_EQ(run.Count("Ride started: level 1 of mode ENDLESS"), 1) << run.output;
  // Counts rides of any mode, so the first-run career ride must not have started as well.
  EXPECT_EQ(run.Count("Ride started"), 1) << run.output;
}

TEST_F(ExecutableTest, TheEarlierShopsFreeCoinsAdPaysItsCoinsIntoTheSaveOnce) {
  std::ofstream(scratch / "run.txt") << "5.3 click UIManager/Popups/UIShop/Pages/Page1/Rows/Row1/btnBuy\n";
  const fs::path data = scratch / "data";
  GameRun run = RunGame("--headless --seconds 20 --data-dir '" + data.string() + "' --open UIShop --script '" +
                        (scratch / "run.txt").string() + "'");
  EXPECT_EQ(run.exitCode, 0) << run.output;
  EXPECT_EQ(run.Count("place: FREE_CASH"), 2) << run.output;  // shown, then earned
  Orvane::Json saved =
      Orvane::Json::parse(Orvane::GZip::Decompress(Orvane::DurableFile::ReadAll(data / "com.orvane.moto.gd")));
  // The data folder is new, so the balance is exactly what the advertisement paid; a second
  // payment would raise both this and the count below.
  EXPECT_EQ(saved["currentCash"], 1000);
  EXPECT_EQ(saved["adsCashFreeCount"], 1);
}
