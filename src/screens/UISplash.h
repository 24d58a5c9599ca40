#pragma once
#include "core/ui/PopupBase.h"
#include "engine/core/Routine.h"
#include "engine/ui/Text.h"

namespace Orvane {

// The base of the first-run screens (language and age): a countdown that closes the screen
// into level 1 unless the player chooses, and a confirm button that appears a while after the
// first choice.
class UISplash : public PopupBase {
 public:
  // The countdown goes on after a choice (restarted by each choice).
  bool ForceAutoClose = false;
  // The native-ad panel shown instead of the medium rectangle.
  engine::Ref<engine::GameObject> nativeAds;
  engine::Ref<engine::GameObject> btnDone;
  engine::Ref<engine::Text> txtAutoClose;
  float currentTime = 0;
  bool isSelected = false;
  bool waitClose = false;
  bool loadingGame = false;

  // Remote values: the countdown (15 s without a data manager) and the delay before the
  // confirm button (5 s without one).
  static float TimeAutoClose();
  static float TimeDelayDone();
  static bool UseMrecLanguage();

  void OnDisable() override;
  void Update() override;

  // Starts level 1 of the current campaign (once).
  void LoadGame();

 protected:
  void ShowStart() override;
  void HideStart() override;

  // Each choice on the screen calls this.
  void OnChoice();
  // What disappears when a choice stops the countdown.
  virtual engine::GameObject* CountdownObject() const;

 private:
  engine::Routine ShowDoneLater();
};

}  // namespace Orvane
