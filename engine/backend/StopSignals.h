#pragma once

namespace engine {

// SIGTERM, SIGINT and SIGHUP ask the game to stop: the handler only sets a flag, which the frame
// loop reads between frames, so the frame under way ends and the game quits the ordinary way.
class StopSignals {
 public:
  // Installs the handlers (before the window opens, which then leaves them in place).
  static void Install();
  static bool Received();
  // The signal that asked to stop, or 0.
  static int Signal();
};

}  // namespace engine
