/*
 * Writes a small catalogue to a temporary folder, loads it with the log captured, and checks which
 * bikes remain and what is logged about the others.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "core/data/GameCatalogue.h"
#include "engine/core/Log.h"

// Catalogue bikes whose gearbox the ride could not run are left out when the catalogue loads.
TEST(BikeCatalogueTest, BikesWithoutAWorkingGearTableAreLeftOutWithAnError) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  auto folder = std::filesystem::temp_directory_path() / ("orvane-bikes-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before Load reads it.
  std::ofstream(folder / "bikes.json") << R"({"listBike": [
    {"ID": 1, "Name": "Good", "maxEngineGear": 5, "SpeedBase": 140, "PowerUpPerLv": 4, "MaxLvUpgrade": 10},
    {"ID": 2, "Name": "NoGears", "maxEngineGear": 0, "SpeedBase": 140},
    {"ID": 3, "Name": "Stalled", "maxEngineGear": 4, "SpeedBase": 0},
    {"ID": 4, "Name": "SlowSingle", "maxEngineGear": 1, "SpeedBase": 20},
    {"ID": 5, "Name": "Single", "maxEngineGear": 1, "SpeedBase": 21},
    {"ID": 6, "Name": "Shrinking", "maxEngineGear": 3, "SpeedBase": 30, "PowerUpPerLv": -5, "MaxLvUpgrade": 6}
  ]})";
  engine::LogCapture log;
  Orvane::GameCatalogue catalogue = Orvane::GameCatalogue::Load(folder);
  // Removed before the assertions, so a failing one leaves no folder behind.
  std::filesystem::remove_all(folder);

  ASSERT_TRUE(catalogue.bikes);
  std::vector<int> kept;
  for (const auto& bike : catalogue.bikes->listBike) kept.push_back(bike.ID);
  // Bikes 4 and 5 straddle the limit: 20 is refused, 21 kept. Bike 6 starts at 30 but reaches 30 -
  // 5 * 6 = 0 at level 6.
  EXPECT_EQ(kept, (std::vector<int>{1, 5}));
  EXPECT_TRUE(log.Contains("[BikeData] Bike 2 (NoGears) left out: it has no gear."));
  EXPECT_TRUE(log.Contains("[BikeData] Bike 4 (SlowSingle) left out: its top speed 20 at upgrade level 0 must be above 20."));
  EXPECT_TRUE(log.Contains("[BikeData] Bike 6 (Shrinking) left out: its top speed 0 at upgrade level 6"));
}
