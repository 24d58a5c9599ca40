/*
 * Forwards data events to FirebaseLogger::RegularEvent, leaving its time argument at the default
 * 0, through one shared object.
 */
#include "services/analytics/FirebaseDataEvents.h"

#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

FirebaseDataEvents& FirebaseDataEvents::Shared() {
  static FirebaseDataEvents events;
  return events;
}

void FirebaseDataEvents::RegularEvent(const std::string& name) { FirebaseLogger::RegularEvent(name); }

}  // namespace Orvane
