#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

// The game itself, headless, on a fresh save: through the age screen into level 1 of LIBERTY with
// the throttle held, to the finish line.
TEST(RideRunTest, AHeldThrottleRidesLevelOneToItsEnd) {
  fs::path scratch = fs::temp_directory_path() / ("orvane-ride-run-" + std::to_string(::getpid()));
  fs::create_directories(scratch / "data");
  {
    std::ofstream script(scratch / "ride.txt");
    script << "5 click UISelectAge/BtnNext\n5.5 click UISelectAge/BtnNext\n6.5 click UISelectAge/BtnDone\n";
    // W is held; it is pressed again every two seconds, as a player does after the ride lets go of
    // the pedals (the count-down, a crash, a revive).
    for (int t = 8; t < 118; t += 2) script << t << " key up W\n" << t << ".05 key down W\n";
  }
  fs::path log = scratch / "log.txt";
  std::string command = std::string("'") + ORVANE_GAME_BINARY + "' --headless --seconds 120 --data-dir '" +
                        (scratch / "data").string() + "' --script '" + (scratch / "ride.txt").string() + "' > '" +
                        log.string() + "' 2>&1";
  int status = std::system(command.c_str());
  std::stringstream output;
  output << std::ifstream(log).rdbuf();
  fs::remove_all(scratch);

  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << output.str();
  EXPECT_NE(output.str().find("OnSceneLoaded: highway_day"), std::string::npos) << output.str();
  EXPECT_NE(output.str().find("[LevelController] Ride started: level 1 of mode CAREER"), std::string::npos);
  EXPECT_NE(output.str().find("[LevelController] Ride completed: level 1"), std::string::npos) << output.str();
}
