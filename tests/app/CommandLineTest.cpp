/*
 * Checks how command-line words and input scripts become values, without starting the game. Both
 * parsers return a variant that holds the parsed object or a message string, so a test asks which
 * one it got before reading it. The command-line tests go through one helper that supplies the
 * program name. The script tests parse text directly, and one of them feeds the result into an
 * engine Input at chosen times. Refused inputs sit in tables, so a new case is usually one more
 * row.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "ride/RideExtras.h"

using Orvane::CommandLine;
using Orvane::InputScript;

namespace {

// Puts the program name at index 0, as main would receive it, so callers list only options. The
// vector is a copy because of that insert. No null pointer ends the array, so Parse has only the
// count to tell it where to stop.
std::variant<CommandLine, std::string> ParseArgs(std::vector<const char*> args) {
  args.insert(args.begin(), "orvane-moto");
  return CommandLine::Parse(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
  // The screenshot option comes twice, with another option between, to show that repeats add up in
  // order instead of the last one winning. Each value splits at its colon: 9.5:out/b.png gives
  // time 9.5 and path out/b.png.
  auto parsed = ParseArgs({"--seconds", "12.5", "--data-dir", "/tmp/x", "--seed", "42", "--script",
                           "run.txt", "--screenshot-at", "3:out/a.png", "--stats", "--screenshot-at", "9.5:out/b.png"});
  // The text after << is evaluated only when the assertion fails, which is when the variant does
  // hold the string. On success the same std::get would throw.
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
  const auto& options = std::get<CommandLine>(parsed);
  EXPECT_FALSE(options.headless);
  EXPECT_DOUBLE_EQ(options.seconds, 12.5);
  EXPECT_EQ(options.dataDir, "/tmp/x");
  EXPECT_EQ(options.seed, 42u);
  EXPECT_EQ(options.scriptPath, "run.txt");
  EXPECT_TRUE(options.stats);
  // This must be an ASSERT: the lines below index element 1, which would be out of range in a
  // shorter list.
  ASSERT_EQ(options.screenshots.size(), 2u);
  EXPECT_DOUBLE_EQ(options.screenshots[1].at, 9.5);
  EXPECT_EQ(options.screenshots[1].path, "out/b.png");

  auto headless = ParseArgs({"--headless", "--seconds", "3"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(headless));
  EXPECT_TRUE(std::get<CommandLine>(headless).headless);
}

TEST(CommandLineTest, ReadsTheRideExtrasAndTheAuthoringCommand) {
  // --author takes two words, and only the second, the catalogue, is looked up here. The table of
  // refused options has the cases of a missing catalogue and of another first word.
  auto parsed = ParseArgs({"--ride-extras", "ghost,pickups", "--author", "force-data", "words"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
  const CommandLine& options = std::get<CommandLine>(parsed);
  EXPECT_EQ(options.rideExtras, "ghost,pickups");
  EXPECT_EQ(options.authorCatalogue, "words");
  struct Case {
    const char* list;
    bool ghost, pickups, nitro, lives;
  };
  // CommandLine keeps the list as raw text, and RideExtras::Parse splits it. Each row also names
  // the flags that must stay false: "nitro,lives" may not switch on ghost or pickups.
  for (const Case& c : {Case{"ghost", true, false, false, false}, Case{"nitro,lives", false, false, true, true},
                        Case{"ghost,pickups,nitro,lives", true, true, true, true}}) {
    auto extras = RideExtras::Parse(c.list);
    ASSERT_TRUE(extras) << c.list;
    EXPECT_EQ(extras->ghost, c.ghost);
    EXPECT_EQ(extras->pickups, c.pickups);
    EXPECT_EQ(extras->nitro, c.nitro);
    EXPECT_EQ(extras->lives, c.lives);
  }
}

TEST(CommandLineTest, RejectsBadOptions) {
  // Covers an unknown option, missing or empty values, and numbers that are malformed, negative,
  // infinite or fractional. The headless row puts --screenshot-at first, while the next test puts
  // it last, so the clash has to be found in either order.
  const std::vector<std::vector<const char*>> cases = {
      {"--fast"}, {"--seconds"}, {"--seconds", "soon"}, {"--seconds", "-1"}, {"--seconds", "inf"},
      {"--seed", "1.5"}, {"--seed", "-3"}, {"--data-dir", ""}, {"--script"}, {"--screenshot-at", "soon.png"},
      {"--screenshot-at", "3:a.png", "--headless"},
      {"--ride-extras"}, {"--ride-extras", ""}, {"--ride-extras", "ghost,wings"}, {"--author", "force-data"},
      {"--author", "tidy", "bikes"},
  };
  for (const auto& args : cases) {
    auto parsed = ParseArgs(args);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << args[0];
    EXPECT_FALSE(std::get<std::string>(parsed).empty());
  }
}

TEST(CommandLineTest, HeadlessScreenshotsSayWhyTheyCannotBeTaken) {
  auto parsed = ParseArgs({"--headless", "--screenshot-at", "3:a.png"});
  ASSERT_TRUE(std::holds_alternative<std::string>(parsed));
  EXPECT_NE(std::get<std::string>(parsed).find("--screenshot-at needs the window"), std::string::npos);
}

TEST(CommandLineTest, HelpListsEveryOption) {
  auto parsed = ParseArgs({"--help"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed));
  EXPECT_TRUE(std::get<CommandLine>(parsed).help);
  const std::string usage = CommandLine::Usage();
  // The placeholders are part of the match, so renaming one in the usage text, such as DIR, means
  // changing it here too.
  for (const char* option : {"--help", "--headless", "--seconds S", "--data-dir DIR", "--seed N", "--script FILE",
                             "--screenshot-at T:FILE.png", "--stats", "--ads MODE", "--consent MODE",
                             "--analytics on|off", "--remote-config URL", "--attribution ANSWER"}) {
    EXPECT_NE(usage.find(option), std::string::npos) << option;
  }
}

TEST(CommandLineTest, ReadsTheServiceOptions) {
  // With no options at all the parse must still succeed; a message string here would make std::get
  // throw and fail the test.
  auto defaults = std::get<CommandLine>(ParseArgs({}));
  EXPECT_TRUE(defaults.analytics);
  EXPECT_EQ(defaults.remoteConfig, "");
  EXPECT_EQ(defaults.attribution, "organic");

  auto parsed = ParseArgs({"--analytics", "off", "--remote-config", "file:///tmp/r.json", "--attribution", "fail"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
  const auto& options = std::get<CommandLine>(parsed);
  EXPECT_FALSE(options.analytics);
  EXPECT_EQ(options.remoteConfig, "file:///tmp/r.json");
  EXPECT_EQ(options.attribution, "fail");

  for (const auto& args : std::vector<std::vector<const char*>>{
           {"--analytics", "maybe"}, {"--analytics"}, {"--remote-config", ""}, {"--attribution", ""}}) {
    EXPECT_TRUE(std::holds_alternative<std::string>(ParseArgs(args))) << args[0];
  }
}

TEST(InputScriptTest, ParseErrorsNameTheLine) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"1 tap 10", "run.txt:1: tap needs X and Y"},
      {"# intro\n\n2 jump", "run.txt:3: unknown command 'jump'"},
      {"tap 1 2", "run.txt:1: a line must start with a time in seconds"},
      {"-1 tilt 0.5", "run.txt:1: a line must start with a time in seconds"},
      {"1 key sideways Q", "run.txt:1: key needs down or up"},
      {"1 tilt 0.5 0.2", "run.txt:1: unexpected words after the tilt command"},
      {"1 click", "run.txt:1: click needs an object path"},
      {"1 key down W\n2 key down Throttle", "run.txt:2: unknown key name 'Throttle'"},
      {"1 key up w", "run.txt:1: unknown key name 'w'"},
  };
  for (const auto& [text, message] : cases) {
    // The second argument is the name that messages begin with. The text is compared whole, so any
    // change of wording shows up here.
    auto parsed = InputScript::Parse(text, "run.txt");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
    EXPECT_EQ(std::get<std::string>(parsed), message);
  }
}

TEST(InputScriptTest, FeedsCommandsWhenTheirTimeComes) {
  // The latest command is written first on purpose: commands must fire by time, not by their order
  // in the text.
  auto parsed = InputScript::Parse("2 key up Q\n0.5 tap 960 540\n1 key down Q\n1 tilt -0.4\n", "run.txt");
  ASSERT_TRUE(std::holds_alternative<InputScript>(parsed)) << std::get<std::string>(parsed);
  InputScript script = std::get<InputScript>(parsed);
  engine::Input input;
  // The script's point 960 540 must arrive as 480 270, the middle of this 960 by 540 screen, so
  // script coordinates are scaled to the screen and are not its pixels.
  input.SetScreenSize({960, 540});

  script.Feed(input, 0.4);
  EXPECT_FALSE(input.PointerHeld());

  // A command is due when the fed time equals its own, not only once it has passed.
  script.Feed(input, 0.5);
  EXPECT_TRUE(input.PointerPressedThisFrame());
  EXPECT_EQ(input.PointerPosition(), (engine::Vec2{480, 270}));
  // Ends the frame of the press, so that the release falls in a later one. The script has no
  // release line: the single tap command produces both.
  input.EndFrame();
  script.Feed(input, 0.52);
  EXPECT_TRUE(input.PointerReleasedThisFrame());
  EXPECT_FALSE(input.PointerHeld());

  // Both commands timed at 1 arrive in this one feed. The key-up at 2 is still waiting, so the
  // script is not finished.
  script.Feed(input, 1.0);
  EXPECT_TRUE(input.GetKeyDown("Q"));
  EXPECT_FLOAT_EQ(input.Acceleration().x, -0.4f);
  EXPECT_FALSE(script.Finished());

  // Nothing was fed at 2 itself; a command whose time was stepped over is delivered late, not
  // dropped.
  script.Feed(input, 2.5);
  EXPECT_FALSE(input.GetKey("Q"));
  EXPECT_TRUE(script.Finished());
}

TEST(InputScriptTest, AByteOrderMarkAtTheStartIsSkipped) {
  // The literal is split because a hex escape takes as many hex digits as follow it: joined up,
  // \xBF would swallow the 1 of the first command.
  auto parsed = InputScript::Parse("\xEF\xBB\xBF" "1 key down LeftArrow\n2 key down Alpha7\n", "run.txt");
  ASSERT_TRUE(std::holds_alternative<InputScript>(parsed)) << std::get<std::string>(parsed);
  EXPECT_EQ(std::get<InputScript>(parsed).commands().size(), 2u);
  // Only at the start: anywhere else it is not a time.
  auto later = InputScript::Parse("1 key down W\n\xEF\xBB\xBF" "2 key up W\n", "run.txt");
  ASSERT_TRUE(std::holds_alternative<std::string>(later));
  EXPECT_EQ(std::get<std::string>(later), "run.txt:2: a line must start with a time in seconds");
}

TEST(InputScriptTest, MissingFileIsAnError) {
  auto loaded = InputScript::Load("/nonexistent/script.txt");
  ASSERT_TRUE(std::holds_alternative<std::string>(loaded));
  EXPECT_NE(std::get<std::string>(loaded).find("/nonexistent/script.txt"), std::string::npos);
}

TEST(InputScriptTest, AFolderIsNotAScript) {
  // The temporary folder serves as a path that exists but cannot be read as text, so the message
  // has to differ from the one for a missing file.
  auto loaded = InputScript::Load(std::filesystem::temp_directory_path());
  ASSERT_TRUE(std::holds_alternative<std::string>(loaded));
  EXPECT_NE(std::get<std::string>(loaded).find("is a folder, not a file"), std::string::npos);
}

}  // namespace
