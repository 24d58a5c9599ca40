/*
 * Passes the engine's pause callback on to the current local ad network as an app state.
 */
#include "platform/ads/AppStateReporter.h"

#include "platform/ads/LocalAdNetwork.h"

namespace platform {

void AppStateReporter::OnApplicationPause(bool paused) {
  LocalAdNetwork::Current().ReportAppState(paused ? AppState::Background : AppState::Foreground);
}

}  // namespace platform
