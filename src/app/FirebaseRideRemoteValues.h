#pragma once
#include "ride/services/IRideRemoteValues.h"

namespace Orvane {

// The ride's remote values from the remote-configuration manager's fetched "level_config".
class FirebaseRideRemoteValues : public IRideRemoteValues {
 public:
  float LevelDifficultyOffset(int levelId) const override;
};

}  // namespace Orvane
