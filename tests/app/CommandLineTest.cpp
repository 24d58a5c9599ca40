#include <gtest/gtest.h>

#include <vector>

#include "core/app/CommandLine.h"
#include "core/app/InputScript.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"

using Orvane::CommandLine;
using Orvane::InputScript;

namespace {

std::variant<CommandLine, std::string> ParseArgs(std::vector<const char*> args) {
  args.insert(args.begin(), "orvane-moto");
  return CommandLine::Parse(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsEveryOption) {
  auto parsed = ParseArgs({"--headless", "--seconds", "12.5", "--data-dir", "/tmp/x", "--seed", "42", "--script",
                           "run.txt", "--screenshot-at", "3:out/a.png", "--stats", "--screenshot-at", "9.5:out/b.png"});
  ASSERT_TRUE(std::holds_alternative<CommandLine>(parsed)) << std::get<std::string>(parsed);
  const auto& options = std::get<CommandLine>(parsed);
  EXPECT_TRUE(options.headless);
  EXPECT_DOUBLE_EQ(options.seconds, 12.5);
  EXPECT_EQ(options.dataDir, "/tmp/x");
  EXPECT_EQ(options.seed, 42u);
  EXPECT_EQ(options.scriptPath, "run.txt");
  EXPECT_TRUE(options.stats);
  ASSERT_EQ(options.screenshots.size(), 2u);
  EXPECT_DOUBLE_EQ(options.screenshots[1].at, 9.5);
  EXPECT_EQ(options.screenshots[1].path, "out/b.png");
}

TEST(CommandLineTest, RejectsBadOptions) {
  const std::vector<std::vector<const char*>> cases = {
      {"--fast"}, {"--seconds"}, {"--seconds", "soon"}, {"--seconds", "-1"}, {"--seconds", "inf"},
      {"--seed", "1.5"}, {"--seed", "-3"}, {"--data-dir", ""}, {"--script"}, {"--screenshot-at", "soon.png"},
  };
  for (const auto& args : cases) {
    auto parsed = ParseArgs(args);
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << args[0];
    EXPECT_FALSE(std::get<std::string>(parsed).empty());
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
  };
  for (const auto& [text, message] : cases) {
    auto parsed = InputScript::Parse(text, "run.txt");
    ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << text;
    EXPECT_EQ(std::get<std::string>(parsed), message);
  }
}

TEST(InputScriptTest, FeedsCommandsWhenTheirTimeComes) {
  auto parsed = InputScript::Parse("2 key up Q\n0.5 tap 960 540\n1 key down Q\n1 tilt -0.4\n", "run.txt");
  ASSERT_TRUE(std::holds_alternative<InputScript>(parsed)) << std::get<std::string>(parsed);
  InputScript script = std::get<InputScript>(parsed);
  engine::Input input;
  input.SetScreenSize({960, 540});

  script.Feed(input, 0.4);
  EXPECT_FALSE(input.PointerHeld());

  script.Feed(input, 0.5);
  EXPECT_TRUE(input.PointerPressedThisFrame());
  EXPECT_EQ(input.PointerPosition(), (engine::Vec2{480, 270}));
  input.EndFrame();
  script.Feed(input, 0.52);
  EXPECT_TRUE(input.PointerReleasedThisFrame());
  EXPECT_FALSE(input.PointerHeld());

  script.Feed(input, 1.0);
  EXPECT_TRUE(input.GetKeyDown("Q"));
  EXPECT_FLOAT_EQ(input.Acceleration().x, -0.4f);
  EXPECT_FALSE(script.Finished());

  script.Feed(input, 2.5);
  EXPECT_FALSE(input.GetKey("Q"));
  EXPECT_TRUE(script.Finished());
}

TEST(InputScriptTest, MissingFileIsAnError) {
  auto loaded = InputScript::Load("/nonexistent/script.txt");
  ASSERT_TRUE(std::holds_alternative<std::string>(loaded));
  EXPECT_NE(std::get<std::string>(loaded).find("/nonexistent/script.txt"), std::string::npos);
}

}  // namespace
