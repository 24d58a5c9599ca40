/*
 * Implements the ride's analytics and remote-value interfaces with empty bodies and a constant, so
 * a ride can call both without checking whether a real service is there. It holds no state.
 */
#pragma once
#include <string>

#include "ride/services/IRideAnalytics.h"
#include "ride/services/IRideRemoteValues.h"

// Stands in for analytics and remote values until the game installs its own: analytics are silent;
// no level has a remote offset.
class QuietRideServices : public IRideAnalytics, public IRideRemoteValues {
 public:
  // Zero is also what the interface gives for a level without a configured offset, so callers need
  // no special case.
  float LevelDifficultyOffset(int) const override { return 0; }

  void LevelStart(const std::string&, const std::string&, const std::string&, const std::string&,
                  const std::string&) override {}
  // The duration is a float only in this event; override turns any mismatch with the interface
  // into a compile error.
  void LevelSuccess(const std::string&, const std::string&, const std::string&, const std::string&, float,
                    const std::string&) override {}
  void LevelFail(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}
  void LevelRestart(const std::string&, const std::string&, const std::string&, const std::string&,
                    const std::string&, const std::string&) override {}
  void LevelRevive(const std::string&, const std::string&, const std::string&, const std::string&,
                   const std::string&, const std::string&) override {}
  void LevelReplay(const std::string&, const std::string&, const std::string&, const std::string&,
                   const std::string&) override {}
  void LevelQuit(const std::string&, const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}
  // Parameters stay unnamed because nothing reads them.
  void LevelNext(const std::string&, const std::string&, const std::string&, const std::string&,
                 const std::string&) override {}
};
