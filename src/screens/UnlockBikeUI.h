#pragma once
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

struct BikeModel;

// Announces a bike that has just become the player's.
class UnlockBikeUI : public engine::ComponentOf<UnlockBikeUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "UnlockBikeUI";
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::Image> bikeThumb;
  engine::Ref<engine::Text> bikeName;
  engine::Ref<engine::Button> btnOk;

  void SetUpBike(const BikeModel& bike);
  // Shows the popup over the other screens for the bike.
  static void Announce(const BikeModel& bike);

 protected:
  void SetupButtons() override;
  void ShowStart() override;
  // Over a ride's result the end-of-level banner comes back.
  void HideStart() override;
};

}  // namespace Orvane
