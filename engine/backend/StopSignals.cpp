/*
 * Records the last stop signal in one flag that the rest of the program polls.
 */
#include "engine/backend/StopSignals.h"

#include <csignal>
#include <initializer_list>

namespace engine {
namespace {

// A handler may interrupt any instruction, and this type can be written from one without being
// seen half done.
volatile std::sig_atomic_t stopSignal = 0;

void OnStopSignal(int signal) { stopSignal = signal; }

}  // namespace

void StopSignals::Install() {
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // System calls that support it resume after the handler instead of failing with EINTR.
  action.sa_flags = SA_RESTART;
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool StopSignals::Received() { return stopSignal != 0; }

int StopSignals::Signal() { return stopSignal; }

}  // namespace engine
