/*
 * Passes each level event of the ride to the FirebaseLogger function of the same name, with the
 * arguments unchanged and in the same order. Nothing is stored, checked or formatted here, so an
 * event goes out once for each call the ride makes.
 */
#include "app/FirebaseRideAnalytics.h"

#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

// All five arguments are strings, so the compiler would not notice two of them swapped; the order
// must follow the logger's.
void FirebaseRideAnalytics::LevelStart(const std::string& modeId, const std::string& levelId, const std::string& carId,
                                       const std::string& playIndex, const std::string& campaign) {
  FirebaseLogger::LevelStart(modeId, levelId, carId, playIndex, campaign);
}

// The duration is a number here, unlike in the other events that carry one.
void FirebaseRideAnalytics::LevelSuccess(const std::string& modeId, const std::string& levelId,
                                         const std::string& carId, const std::string& playIndex, float playDuration,
                                         const std::string& campaign) {
  FirebaseLogger::LevelSuccess(modeId, levelId, carId, playIndex, playDuration, campaign);
}

// The duration arrives as text and is handed on as it is, so its format is the caller's choice.
void FirebaseRideAnalytics::LevelFail(const std::string& modeId, const std::string& levelId, const std::string& carId,
                                      const std::string& playIndex, const std::string& playDuration,
                                      const std::string& campaign) {
  FirebaseLogger::LevelFail(modeId, levelId, carId, playIndex, playDuration, campaign);
}

// Takes the same six strings as a failure; only the logger function called tells the two events
// apart.
void FirebaseRideAnalytics::LevelRestart(const std::string& modeId, const std::string& levelId,
                                         const std::string& carId, const std::string& playIndex,
                                         const std::string& playDuration, const std::string& campaign) {
  FirebaseLogger::LevelRestart(modeId, levelId, carId, playIndex, playDuration, campaign);
}

void FirebaseRideAnalytics::LevelRevive(const std::string& modeId, const std::string& levelId, const std::string& carId,
                                        const std::string& playIndex, const std::string& playDuration,
                                        const std::string& campaign) {
  FirebaseLogger::LevelRevive(modeId, levelId, carId, playIndex, playDuration, campaign);
}

// Carries no duration, like the start and next events.
void FirebaseRideAnalytics::LevelReplay(const std::string& modeId, const std::string& levelId, const std::string& carId,
                                        const std::string& playIndex, const std::string& campaign) {
  FirebaseLogger::LevelReplay(modeId, levelId, carId, playIndex, campaign);
}

void FirebaseRideAnalytics::LevelQuit(const std::string& modeId, const std::string& levelId, const std::string& carId,
                                      const std::string& playIndex, const std::string& playDuration,
                                      const std::string& campaign) {
  FirebaseLogger::LevelQuit(modeId, levelId, carId, playIndex, playDuration, campaign);
}

void FirebaseRideAnalytics::LevelNext(const std::string& modeId, const std::string& levelId, const std::string& carId,
                                      const std::string& playIndex, const std::string& campaign) {
  FirebaseLogger::LevelNext(modeId, levelId, carId, playIndex, campaign);
}

}  // namespace Orvane
