#pragma once
#include <memory>
#include <string>

#include "core/data/LoadTask.h"
#include "core/data/PlayerModel.h"
#include "core/data/RemoteConfig.h"
#include "core/data/SaveError.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"

namespace Orvane {

// The single owner of the player's data: loads the save at start, holds the player record and
// writes it on every Save().
class DataManagerBase : public engine::Component {
 public:
  static inline std::string SAVEFILE = "game";
  static constexpr float LOAD_DATA_TIMEOUT = 10;

  bool dataLoaded = false;
  bool DebugMode = false;
  bool AF_Conversion = false;
  RemoteConfig remoteConfig;  // the built-in remote values, until remote configuration replaces them
  engine::Event<> DiskFullAction;

  void Awake() override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  // The load sequence; dataLoaded is set at its end.
  engine::Routine DoLoadData();
  // Writes the whole record through the save queue; does nothing before the data is loaded.
  void Save();

  PlayerModel& playerModel() { return player_; }
  const PlayerModel& playerModel() const { return player_; }
  // False when this run must not write the save (it could not be read; see DoLoadData).
  bool SavesAllowed() const { return savesAllowed_; }

 protected:
  void CheckDailyLogin();
  void OnSaveError(const SaveError& error);

  PlayerModel player_;

 private:
  void AdoptLoadedRecord(PlayerModel record);
  void FinishOutstandingWork();

  bool savesAllowed_ = true;
  std::shared_ptr<LoadTask<PlayerModel>> load_;
};

}  // namespace Orvane
