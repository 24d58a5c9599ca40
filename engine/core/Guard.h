#pragma once
#include <exception>
#include <string_view>

namespace engine {

class GameObject;

// A call from the engine into game code, described for the log line written when it throws.
struct GuardedCall {
  std::string_view what;               // what was called: "Update", "onClick", "A main-thread job"
  const GameObject* object = nullptr;  // whose call it is, when there is an object
  std::string_view aftermath = {};     // what the engine does about it, when more than going on
};

// Writes the one error line for a guarded call that threw.
void LogGuardedFailure(const GuardedCall& call, const char* error);

// Runs body; an exception escaping it is logged (one line) and swallowed, so the frame goes on.
// False when body threw.
template <class Body>
bool Guarded(const GuardedCall& call, Body&& body) {
  try {
    body();
    return true;
  } catch (const std::exception& error) {
    LogGuardedFailure(call, error.what());
  } catch (...) {
    LogGuardedFailure(call, "an exception that is not a std::exception");
  }
  return false;
}

}  // namespace engine
