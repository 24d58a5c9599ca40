/*
 * Declares the events that mark a ride's course, from start to its end or continuation, as an
 * interface so that the ride does not depend on who receives them. All events carry the same mode,
 * level, bike or car, and play identifiers as strings.
 */
#pragma once
#include <string>

// The level events a ride sends.
class IRideAnalytics {
 public:
  virtual ~IRideAnalytics() = default;
  // Start, replay and next carry no duration.
  virtual void LevelStart(const std::string& modeId, const std::string& levelId, const std::string& carId,
                          const std::string& playIndex, const std::string& campaign) = 0;
  // The duration is a float here but a string in fail, restart, revive and quit.
  virtual void LevelSuccess(const std::string& modeId, const std::string& levelId, const std::string& carId,
                            const std::string& playIndex, float playDuration, const std::string& campaign) = 0;
  // All six arguments are strings, so swapping two of them, such as duration and campaign, still
  // compiles.
  virtual void LevelFail(const std::string& modeId, const std::string& levelId, const std::string& carId,
                         const std::string& playIndex, const std::string& playDuration,
                         const std::string& campaign) = 0;
  virtual void LevelRestart(const std::string& modeId, const std::string& levelId, const std::string& carId,
                            const std::string& playIndex, const std::string& playDuration,
                            const std::string& campaign) = 0;
  virtual void LevelRevive(const std::string& modeId, const std::string& levelId, const std::string& carId,
                           const std::string& playIndex, const std::string& playDuration,
                           const std::string& campaign) = 0;
  virtual void LevelReplay(const std::string& modeId, const std::string& levelId, const std::string& carId,
                           const std::string& playIndex, const std::string& campaign) = 0;
  virtual void LevelQuit(const std::string& modeId, const std::string& levelId, const std::string& carId,
                         const std::string& playIndex, const std::string& playDuration,
                         const std::string& campaign) = 0;
  // Pure like the others: an event added here must also be overridden in QuietRideServices.
  virtual void LevelNext(const std::string& modeId, const std::string& levelId, const std::string& carId,
                         const std::string& playIndex, const std::string& campaign) = 0;
};
