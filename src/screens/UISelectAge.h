#pragma once
#include "screens/UISplash.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace Orvane {

// The first-run age screen: previous and next buttons step the age, the confirm button saves it.
class UISelectAge : public engine::ComponentOf<UISelectAge, UISplash> {
 public:
  static constexpr const char* kLayout = "UISelectAge";
  void BindParts(const ScreenParts& parts) override;
  engine::Ref<engine::Text> txtAge;
  engine::Ref<engine::Button> btnNext;
  engine::Ref<engine::Button> btnPre;
  int defaultAge = 18;
  int currentAge = 0;
  int minAge = 13;
  int maxAge = 35;

  void Awake() override;

  // The previous and next buttons pass -1 and +1. The age can go one step past either end,
  // shown as "<13" or ">35"; the button on that side then stops.
  void SetAge(int offset);
  void OnChooseAge();

 protected:
  void SetupButtons() override;
  engine::GameObject* CountdownObject() const override;

 private:
  void ShowAge();
};

}  // namespace Orvane
