/*
 * Checks that the game finds its assets, first by really installing it and starting the copy from
 * an unrelated folder, then by asking Assets::FolderFor about invented layouts. Each test works in
 * a temporary folder named after the process id and removes it as its last step.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/data/Assets.h"

namespace fs = std::filesystem;

namespace {

// Returns the command's exit code, or -1 when the shell itself did not end by exiting.
int Shell(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const fs::path& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// An installed copy finds its assets beside its own bin folder, from whatever folder it starts in.
TEST(InstallTest, AnInstalledCopyStartedElsewherePlaysTheFirstStart) {
  const fs::path scratch = fs::temp_directory_path() / ("orvane-install-" + std::to_string(::getpid()));
  const fs::path prefix = scratch / "prefix";
  const fs::path elsewhere = scratch / "elsewhere";
  fs::create_directories(elsewhere);

  // Nothing below makes sense without an installed copy, so a failure stops here and prints the
  // log of the install.
  ASSERT_EQ(Shell("cmake --install '" + std::string(ORVANE_BUILD_DIR) + "' --prefix '" + prefix.string() + "' > '" +
                  (scratch / "install.txt").string() + "' 2>&1"),
            0)
      << Read(scratch / "install.txt");
  EXPECT_TRUE(fs::exists(prefix / "share/applications/orvane-moto.desktop"));
  EXPECT_TRUE(fs::exists(prefix / "share/orvane-moto/data"));

  const fs::path output = scratch / "run.txt";
  // env -u removes any override set by whoever runs the tests, which would otherwise hide a failed
  // search.
  const int code = Shell("cd '" + elsewhere.string() + "' && env -u ORVANE_ASSETS '" +
                         (prefix / "bin/orvane-moto").string() + "' --headless --seconds 12 --data-dir '" +
                         (scratch / "data").string() + "' > '" + output.string() + "' 2>&1");
  const std::string log = Read(output);
  EXPECT_EQ(code, 0) << log;
  EXPECT_NE(log.find("OnSceneLoaded: 2_GarageScene"), std::string::npos) << log;
  EXPECT_EQ(log.find("[Assets]"), std::string::npos) << log;
  EXPECT_EQ(log.find("[UiLayout]"), std::string::npos) << log;
  EXPECT_EQ(log.find("has no"), std::string::npos) << log;
  fs::remove_all(scratch);
}

TEST(InstallTest, AssetsComeFromTheOverrideTheBuildTreeOrTheInstallPrefix) {
  const fs::path scratch = fs::temp_directory_path() / ("orvane-assets-" + std::to_string(::getpid()));
  // Only folders are created: FolderFor works from the executable's path, and no such executable
  // exists here.
  fs::create_directories(scratch / "source/assets/data");
  fs::create_directories(scratch / "source/build");
  fs::create_directories(scratch / "prefix/bin");
  using Orvane::Assets;
  // The override wins over the build tree's assets, while an empty one counts as none, just like
  // null.
  EXPECT_EQ(Assets::FolderFor(scratch / "source/build/orvane-moto", "/opt/mine"), fs::path("/opt/mine"));
  EXPECT_EQ(Assets::FolderFor(scratch / "source/build/orvane-moto", ""), scratch / "source/assets");
  EXPECT_EQ(Assets::FolderFor(scratch / "source/build/orvane-moto", nullptr), scratch / "source/assets");
  // No assets lie beside this bin folder's parent, so the answer is the prefix's share folder,
  // though it was not created.
  EXPECT_EQ(Assets::FolderFor(scratch / "prefix/bin/orvane-moto", nullptr), scratch / "prefix/share/orvane-moto");
  fs::remove_all(scratch);
}

}  // namespace
