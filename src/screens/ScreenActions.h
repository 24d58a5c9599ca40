#pragma once
#include <functional>
#include <string>
#include <utility>

#include "core/audio/Sound.h"
#include "core/audio/SoundController.h"
#include "core/ui/UIManager.h"
#include "services/ads/LoadingInter.h"

namespace Orvane {

// What the garage screens do around their own steps: the interstitial gate, sounds and messages.
class ScreenActions {
 public:
  // The interstitial gate with showing enabled; without a gate the action runs at once.
  static void Gate(const std::string& placement, std::function<void()> action) {
    if (LoadingInter* gate = LoadingInter::Instance()) {
      gate->ShowInter(placement, std::move(action), true);
    } else if (action) {
      action();
    }
  }

  static void Play(Sound sound) {
    if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(sound);
  }

  static void Notify(const std::string& message) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowNotification(message);
  }
};

}  // namespace Orvane
