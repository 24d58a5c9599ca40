#pragma once
#include <functional>
#include <string>

#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

class ColorPicker;
struct CustomModel;

enum class STATE_CUSTOMIZE { NONE = 0, COLOR = 1, GLOVE = 2 };

// The bike's paint (a colour wheel, paid in cash) and the rider's gloves (cash or gems).
class GarageUI : public engine::ComponentOf<GarageUI, PopupBase> {
 public:
  static constexpr const char* kLayout = "GarageUI";
  // The glove the glove hint points at.
  static constexpr int kHintGlove = 3;
  static constexpr float kFadeSeconds = 0.5f;
  static constexpr engine::Color selected{149 / 255.0f, 149 / 255.0f, 149 / 255.0f, 1};
  static constexpr engine::Color normal{29 / 255.0f, 29 / 255.0f, 29 / 255.0f, 1};
  void BindParts(const ScreenParts& parts) override;

  engine::Ref<engine::Image> bgColor, icColor, bgGlove, icGlove;
  engine::Ref<engine::Button> btnRace, btnBuy, btnPaintTab, btnGloveTab, btnBack;
  engine::Ref<engine::Text> txtPrice;
  engine::Ref<engine::Image> iconPrice;
  std::string spriteGold = "Coin", spriteGem = "Gem";
  engine::Ref<engine::GameObject> paintTab;
  engine::Ref<ColorPicker> colorPicker;
  engine::Ref<engine::GameObject> gloveTab, ItemHolder, ItemPrefab;
  int m_currentGlove = 1;
  STATE_CUSTOMIZE currentState = STATE_CUSTOMIZE::NONE;
  bool isColorTap = true;
  engine::Ref<engine::GameObject> tutGlove, tutRaceGlove;

  // A free glove is always owned; another only once unlocked.
  static bool Owned(const CustomModel& glove);

  void OnEnable() override;
  // The show-start action of the screens that open this one: it fades in, then onFaded runs.
  void FadeIn(std::function<void()> onFaded = {});
  void setColorTap(bool colorTap) { isColorTap = colorTap; }
  void OnPaintTab();
  void OnGloveTab();
  void InitGlove(int glove);
  void SetActiveButton(bool owned);
  void OnBuyItem();
  void OnBack();
  void OnRace();
  void showTutGlove();
  void tutGloveClick();
  void HideTutGlove(bool done = true);

 protected:
  void SetupButtons() override;
  void ShowStart() override;

 private:
  void TintTabs(bool paint);
  void BuyGlove();
  void BuyPaint();
  void BoughtSuccess();
};

}  // namespace Orvane
