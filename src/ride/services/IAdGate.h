#pragma once
#include <functional>
#include <string>

// The interstitial gate: may show an interstitial for a placement, then always runs the action once.
class IAdGate {
 public:
  virtual ~IAdGate() = default;
  virtual void ShowInter(const std::string& placement, std::function<void()> onSuccess, bool isShow) = 0;
  // Whether a crash may show an interstitial.
  virtual bool IsInterCrash() const = 0;
};
