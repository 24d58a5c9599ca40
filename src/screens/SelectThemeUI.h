#pragma once
#include <string>
#include <vector>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace Orvane {

class ItemSelectTheme;
class ItemSelectWay;

// The road, traffic direction and (relax rides) traffic density of an endless or relax ride.
class SelectThemeUI : public engine::ComponentOf<SelectThemeUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "SelectThemeUI";
  void BindParts(const ScreenParts& parts) override;

  std::vector<engine::Ref<ItemSelectTheme>> itemSelectThemes;
  int curretTheme = 0;
  std::vector<engine::Ref<ItemSelectWay>> itemSelectWays;
  int curretWay = 0;
  engine::Ref<engine::GameObject> wrapSilder;
  engine::Ref<engine::Slider> trafficDensity;
  engine::Ref<engine::Text> txtTrafficDensity;
  engine::Ref<engine::GameObject> tutUnlockNewMode;
  engine::Ref<engine::Button> btnBack, btnRace;

  // N% with N the density to the nearest whole number, halves to even.
  static std::string DensityText(float density);
  // The time of day a road rides at: 1 noon (highway, winter), 2 evening (desert), 3 night
  // (city); 0 for a theme outside 0..3.
  static int TimeIdOf(int theme);

  void InitData();
  void OnSelectTheme(int theme);
  void OnSelectWay(int way);
  void ChangeTrafficDensity();
  void ShowTutUnlock();
  void HideTutUnlock();
  void OnBack();
  void OnRace();

 protected:
  void SetupButtons() override;
  void ShowStart() override;
};

}  // namespace Orvane
