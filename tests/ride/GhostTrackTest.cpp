/*
 * Follows a ghost from recording to replay: the track's JSON form, the choice between saved file
 * and resource, the recording made during a ride, and the playback. A track is a list of shots,
 * each with a time in milliseconds, a position and a rotation. The end of a ride writes the track
 * into the data folder, and StartReplay makes the ghost object move along it. Playback is governed
 * by ghostPlaying and gamePlaying, which the last test raises by hand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "RideSandbox.h"
#include "engine/core/Device.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "ride/BikeController.h"
#include "ride/GhostManager.h"
#include "ride/LevelController.h"
#include "ride/RideExtras.h"

namespace fs = std::filesystem;

namespace {

// Needs a scene that holds a GhostManager, because front() on an empty result is undefined; call
// it after a ride has started.
GhostManager& SceneGhost() { return *engine::GameObject::FindObjectsOfType<GhostManager>().front(); }

void Write(const fs::path& path, const std::string& text) {
  // An ofstream does not create folders, and without them the write would fail without a word.
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << text;
}

// The z of the last shot tells which source was read: 10 marks the file, 20 the resource.
std::string Track(float z) { return GhostData{{{0, {0, 0, 0}, {}}, {100, {0, 0, z}, {}}}}.ToJson(); }

class GhostFilesTest : public ::testing::Test {
 protected:
  void SetUp() override { fs::create_directories(folder); }
  void TearDown() override { fs::remove_all(folder); }

  // The process id keeps test programs running side by side out of each other's folder. TearDown
  // deletes all of it.
  fs::path folder = fs::temp_directory_path() / ("orvane-ghost-" + std::to_string(::getpid()));
  fs::path file = folder / "data" / "Level1.txt";
  fs::path resource = folder / "assets" / "Ghost" / "Level1.txt";
  engine::LogCapture log;
};

}  // namespace

TEST(GhostDataTest, ARecordedTrackRoundTripsWithItsKeys) {
  GhostData track{{{16.5f, {1.9f, 0, 3.25f}, {0, 0.5f, 0, 0.75f}}, {33, {2, 0, 6.5f}, {}}}};
  nlohmann::json json = nlohmann::json::parse(track.ToJson());
  ASSERT_EQ(json.size(), 1u);
  const nlohmann::json& shot = json.at("ghostShots").at(0);
  EXPECT_EQ(shot.at("timeMark"), 16.5);
  // Compared with the double 1.9: the float widened as it is would read 1.89999998, so the track
  // has to be written with the short decimal form.
  EXPECT_EQ(shot.at("posMark"), (nlohmann::json{{"x", 1.9}, {"y", 0}, {"z", 3.25}}));
  EXPECT_EQ(shot.at("rotMark"), (nlohmann::json{{"x", 0}, {"y", 0.5}, {"z", 0}, {"w", 0.75}}));

  std::optional<GhostData> back = GhostData::FromJson(track.ToJson());
  ASSERT_TRUE(back);
  ASSERT_EQ(back->ghostShots.size(), 2u);
  EXPECT_EQ(back->ghostShots[0].posMark.z, 3.25f);
  EXPECT_EQ(back->ghostShots[0].rotMark.w, 0.75f);
  EXPECT_EQ(back->ghostShots[1].timeMark, 33);
}

TEST(GhostDataTest, TextThatIsNoTrackIsNoGhost) {
  // The texts fail at different points: nothing to parse, no JSON, no shots, a time that is no
  // number, and a shot whose position lacks y and z.
  for (const char* text : {"", "not json", "{}", R"({"ghostShots": [{"timeMark": "soon"}]})",
                           R"({"ghostShots": [{"timeMark": 1, "posMark": {"x": 0}}]})"}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(GhostData::FromJson(text));
  }
}

TEST_F(GhostFilesTest, TheLevelsFileComesFirstThenTheResourceThenNothing) {
  struct Case {
    bool hasFile, hasResource;
    float expectedZ;  // 0: no track
  };
  const Case cases[] = {{true, true, 10}, {true, false, 10}, {false, true, 20}, {false, false, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.hasFile) + std::to_string(c.hasResource));
    // Starts each case from an empty folder; otherwise the file of the second case would still be
    // there in the third and give 10 instead of 20.
    fs::remove_all(folder);
    if (c.hasFile) Write(file, Track(10));
    if (c.hasResource) Write(resource, Track(20));
    std::optional<GhostData> track = GhostManager::ReadTrack(file, resource);
    if (c.expectedZ == 0) {
      EXPECT_FALSE(track);
    } else {
      ASSERT_TRUE(track);
      EXPECT_EQ(track->ghostShots.back().posMark.z, c.expectedZ);
    }
  }
}

TEST_F(GhostFilesTest, ACorruptFileIsNoGhostAndIsLogged) {
  Write(file, "{\"ghostShots\": [");
  Write(resource, Track(20));
  // The resource is good, yet it is not used: a missing file falls back to it, a broken one does
  // not.
  EXPECT_FALSE(GhostManager::ReadTrack(file, resource));
  EXPECT_TRUE(log.Contains("is not a ghost track; no ghost."));
}

// A ride with the ghost switched on records the bike, saves the track at its end, and the next
// ride replays it beside the player.
TEST(GhostTrackTest, ARideRecordsItsGhostAndTheNextRideReplaysIt) {
  RideSandbox ride;
  ride.eng.Get<RideExtras>().ghost = true;
  ASSERT_TRUE(ride.StartEmptyRoad());
  ride.HoldThrottle();
  ride.Run(3);
  ride.Level().FailLevel();
  fs::path saved = engine::Device::Current().DataFolder() / "Level1.txt";
  ASSERT_TRUE(fs::exists(saved));
  std::optional<GhostData> track = GhostData::FromJson([&] {
    std::ifstream in(saved);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }());
  ASSERT_TRUE(track);
  // Three seconds are 180 frames of 1/60 s, so more than 150 shots means nearly one a frame.
  EXPECT_GT(track->ghostShots.size(), 150u);
  EXPECT_GT(track->ghostShots.back().posMark.z, track->ghostShots.front().posMark.z);

  GhostManager& ghost = SceneGhost();
  ghost.StartReplay();
  EXPECT_TRUE(ghost.ghostPlaying);
  EXPECT_EQ(ghost.replayIndex, 0u);
  ASSERT_TRUE(ghost.theGhost);
  EXPECT_TRUE(ghost.theGhost->activeSelf());
  EXPECT_FALSE(ghost.theGhost->GetComponentInChildren<engine::Light>()) << "a ghost throws no light";
  ghost.gamePlaying = true;
  // Half of the three recorded seconds, so the ghost must be strictly between the first and the
  // last shot.
  ride.Run(1.5f);
  float z = ghost.theGhost->transform().position().z;
  EXPECT_GT(z, track->ghostShots.front().posMark.z);
  EXPECT_LT(z, track->ghostShots.back().posMark.z);
}

// The replay follows the time marks: whatever the frame rate, the ghost is where the track was at
// that time, and past the last shot the replay stops and the ghost is hidden.
TEST(GhostTrackTest, TheReplayFollowsTheTimeMarksAndEndsPastTheLastShot) {
  for (float frame : {1.0f / 30, 1.0f / 60, 1.0f / 144}) {
    SCOPED_TRACE(frame);
    engine::Engine eng;
    engine::GameObject* manager = engine::GameObject::Create("GhostManager");
    auto* ghost = manager->AddComponent<GhostManager>();
    ghost->theGhost = engine::Ref<engine::GameObject>(engine::GameObject::Create("Ghost"));
    // Ten metres a second for two seconds, recorded from 5000 ms on.
    ghost->lastReplayList = {{5000, {0, 0, 0}, {}}, {6000, {0, 0, 10}, {}}, {7000, {0, 0, 20}, {}}};
    ghost->ghostPlaying = true;
    ghost->gamePlaying = true;
    eng.RunFor(1.5f, frame);
    // 1.5 s after the first mark is 6500 ms, halfway between z 10 and z 20. Time runs from the
    // first shot's mark, not from zero, or the ghost would still be waiting for 5000.
    EXPECT_NEAR(ghost->theGhost->transform().position().z, 15, 0.5f);
    EXPECT_TRUE(ghost->ghostPlaying);
    // Makes 2.1 s in all, just past the track's length of 2 s.
    eng.RunFor(0.6f, frame);
    EXPECT_FALSE(ghost->ghostPlaying);
    EXPECT_FALSE(ghost->theGhost->activeSelf());
  }
}
