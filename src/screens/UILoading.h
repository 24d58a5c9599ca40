#pragma once
#include <string>
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/core/Event.h"
#include "engine/core/Routine.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

// The loading screen: at start-up its bar runs slowly until the first ads have settled (or at
// once without network), then fast, and once full and the game is ready it hands over to the
// first-run screens or the garage. Before every scene swap it runs as a plain loading bar, and
// before a return-to-app ad it is the "come back" screen.
class UILoading : public engine::ComponentOf<UILoading, PopupBase> {
 public:
  static constexpr const char* kLayout = "UILoading";
  void BindParts(const ScreenParts& parts) override;
  // Start-up mode: the bar waits for the game to be ready.
  bool timerLoad = true;
  engine::Ref<engine::Image> imgFill;
  std::vector<std::string> lstTip;
  engine::Ref<engine::Text> txtTip;
  engine::Ref<engine::Text> txtComeback;
  engine::Ref<engine::GameObject> imgLoadingAds;
  int currentTip = 0;
  float currentTime = 0;
  float timeChangeText = 0.5f;
  // Bar progress in units; full at maxTimeLoad.
  float currentTimeLoad = 0;
  float maxTimeLoad = 30;
  // Reaches 1 when the first ads have settled or there is no network.
  float targetLoad = 0;
  // Units a second once targetLoad is 1.
  float speedLoad = 50;

  // The remote wait before the come-back interstitial (4 without a data manager).
  static float TimeLoadOpenAds();

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;

  void OnFirstAdsLoaded();
  void LoadGame();
  // A scene finished loading: the bar runs to full.
  void LoadDone();
  void LoadNormal() {}
  void LoadNorMal();
  void ShowInterOpenAds();
  void CancelLoadAd();

 protected:
  void ShowCompleted() override;

 private:
  float Fill() const;
  void SetFill(float amount);
  void AnimateFill(float to, float duration);
  void UpdateStartUpBar();
  void UpdateNormalBar();
  void UpdateTips();
  engine::Routine ShowInterOpenAdsAfter(float seconds);

  engine::Event<>::Id firstAdsId_ = 0;
  engine::Event<>::Id levelLoadedId_ = 0;
  engine::Event<>::Id garageLoadedId_ = 0;
};

}  // namespace Orvane
