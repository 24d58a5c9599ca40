/*
 * Looks up a level's difficulty offset in the remote manager's map, giving zero without a manager
 * or an entry.
 */
#include "app/FirebaseRideRemoteValues.h"

#include "services/analytics/FirebaseManager.h"

namespace Orvane {

float FirebaseRideRemoteValues::LevelDifficultyOffset(int levelId) const {
  FirebaseManager* remote = FirebaseManager::Instance();
  if (!remote) return 0;
  auto entry = remote->level_config.find(levelId);
  return entry == remote->level_config.end() ? 0.0f : entry->second;
}

}  // namespace Orvane
