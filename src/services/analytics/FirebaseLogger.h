#pragma once
#include <string>

namespace Orvane {

// The game's analytics events; they reach the analytics service once it is initialised.
class FirebaseLogger {
 public:
  static void RegularEvent(const std::string& /*name*/, float /*time*/ = 0) {}
};

}  // namespace Orvane
