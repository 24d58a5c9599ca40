/*
 * Builds the one error line for a call that threw, adding the object's path and the aftermath only
 * when there are any.
 */
#include "engine/core/Guard.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void LogGuardedFailure(const GuardedCall& call, const char* error) {
  std::string line = "[Engine] ";
  line += call.what;
  if (call.object) line += " on " + call.object->Path();
  line += " threw: ";
  line += error;
  if (!call.aftermath.empty()) {
    line += "; ";
    line += call.aftermath;
  }
  Log::Error(line);
}

}  // namespace engine
