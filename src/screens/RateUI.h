#pragma once
#include <functional>
#include <string>
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"

namespace Orvane {

// The rating screen: five stars, then a rate button that asks the store for a review (its
// listing page when the review cannot be had) and pays a cash bonus through the receive screen,
// once per showing however fast it is tapped.
class RateUI : public engine::ComponentOf<RateUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "RateUI";

  engine::Ref<engine::Button> btnRate;
  engine::Ref<engine::Button> btnClose;
  std::vector<engine::Ref<engine::Button>> btnStars;
  int BonusRate = 5000;

  static const std::string& AppID_iOS();
  static const std::string& Bundle_Android();
  // Asks the store's in-app review for a review; onDone gets whether it went through.
  static engine::Routine RequestReview(std::function<void(bool success)> onDone);

  void BindParts(const ScreenParts& parts) override;
  void OnEnable() override;

  void OnStarClicked(int starIndex);
  void OnRate();
  void OnClose();

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void SetupButtons() override;
  void ShowCompleted() override;

 private:
  bool bonusPaid_ = false;
};

}  // namespace Orvane
