/*
 * Passes an address to the plugged-in opener and logs each attempt, returning false when there is
 * no opener or it refuses.
 */
#include "engine/core/WebBrowser.h"

#include "engine/core/Log.h"

namespace engine {

bool WebBrowser::Open(const std::string& url) {
  if (!opener_) {
    Log::Info("[WebBrowser] No browser (headless); not opened: " + url);
    return false;
  }
  Log::Info("[WebBrowser] Open " + url);
  if (opener_(url)) return true;
  Log::Warning("[WebBrowser] The browser did not open " + url);
  return false;
}

}  // namespace engine
