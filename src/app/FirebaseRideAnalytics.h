/*
 * Lets the ride report its level events through an interface, so that ride code need not know the
 * analytics service behind it. The class has no data members: each override depends only on its
 * arguments, and a single instance can serve every ride.
 */
#pragma once
#include "ride/services/IRideAnalytics.h"

namespace Orvane {

// The ride's level events, sent through the analytics catalogue.
class FirebaseRideAnalytics : public IRideAnalytics {
 public:
  void LevelStart(const std::string& modeId, const std::string& levelId, const std::string& carId,
                  const std::string& playIndex, const std::string& campaign) override;
  // The duration is a float here and a string in the fail, restart, revive and quit events. The
  // types have to match the interface exactly, or override stops the build.
  void LevelSuccess(const std::string& modeId, const std::string& levelId, const std::string& carId,
                    const std::string& playIndex, float playDuration, const std::string& campaign) override;
  // The duration sits between the play index and the campaign, all of them strings, so callers
  // must keep to this order.
  void LevelFail(const std::string& modeId, const std::string& levelId, const std::string& carId,
                 const std::string& playIndex, const std::string& playDuration, const std::string& campaign) override;
  void LevelRestart(const std::string& modeId, const std::string& levelId, const std::string& carId,
                    const std::string& playIndex, const std::string& playDuration,
                    const std::string& campaign) override;
  void LevelRevive(const std::string& modeId, const std::string& levelId, const std::string& carId,
                   const std::string& playIndex, const std::string& playDuration, const std::string& campaign) override;
  void LevelReplay(const std::string& modeId, const std::string& levelId, const std::string& carId,
                   const std::string& playIndex, const std::string& campaign) override;
  void LevelQuit(const std::string& modeId, const std::string& levelId, const std::string& carId,
                 const std::string& playIndex, const std::string& playDuration, const std::string& campaign) override;
  void LevelNext(const std::string& modeId, const std::string& levelId, const std::string& carId,
                 const std::string& playIndex, const std::string& campaign) override;
};

}  // namespace Orvane
