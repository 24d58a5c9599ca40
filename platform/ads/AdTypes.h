#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace platform {

// Why a load or a show did not work.
struct AdError {
  int code = 0;
  std::string message;
};

// The revenue of one paid impression, in micro-units of the currency.
struct AdValue {
  int64_t valueMicros = 0;
  std::string currencyCode;
  int precision = 0;
};

// The extras a load request carries ("collapsible" = "bottom" for a collapsible banner).
struct AdRequest {
  std::map<std::string, std::string> extras;
};

// A banner's size in density-independent pixels.
struct AdSize {
  int width = 0;
  int height = 0;

  static AdSize Banner() { return {320, 50}; }
  static AdSize MediumRectangle() { return {300, 250}; }
  // The anchored adaptive banner across the given width, for the current orientation.
  static AdSize AnchoredAdaptive(int width) { return {width, width > 720 ? 90 : 60}; }
};

// Where the network anchors a banner on the safe area of the screen.
enum class AdAnchor { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

enum class AppState { Foreground, Background };

// Options handed over before initialisation.
struct AdNetworkOptions {
  bool pauseAppWhileShowing = false;
  bool raiseEventsOnMainThread = true;
  bool skipMediationAdapters = false;
};

struct AdapterStatus {
  std::string name;
  std::string state;
};

// Which answers the local network gives to load requests.
enum class AdFillMode {
  Fill,    // every load fills half a second after its request
  NoFill,  // every load fails with a no-fill error
  Silent,  // no load is ever answered
  Slow     // every load fills after 20 s
};

std::optional<AdFillMode> ParseAdFillMode(const std::string& text);

}  // namespace platform
