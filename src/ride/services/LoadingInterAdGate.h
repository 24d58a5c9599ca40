#pragma once
#include "ride/services/IAdGate.h"

// The ride's interstitial gate: the game's LoadingInter, or the action at once when there is none.
class LoadingInterAdGate : public IAdGate {
 public:
  void ShowInter(const std::string& placement, std::function<void()> onSuccess, bool isShow) override;
  bool IsInterCrash() const override;
};
