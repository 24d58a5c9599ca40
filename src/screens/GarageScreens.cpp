/*
 * Draws a bike's star row from a count and leads back from the garage screens to the main menu.
 * Both helpers are static and keep no state: the images come from the caller, the bike and its
 * paint from the managers.
 */
#include "screens/GarageScreens.h"

#include "core/data/BikeModel.h"
#include "core/data/DataManager.h"
#include "core/ui/UIManager.h"
#include "engine/ui/HtmlColor.h"
#include "ride/progression/GarageManager.h"
#include "screens/MenuMainUI.h"
#include "screens/UITop.h"

namespace Orvane {

void GarageScreens::ShowStars(const std::vector<engine::Ref<engine::Image>>& stars, int count, const char* litColor) {
  const engine::Color lit = engine::HtmlColor::Parse(litColor).value_or(engine::Color::White());
  for (size_t i = 0; i < stars.size(); ++i) {
    if (!stars[i]) continue;
    // The index is cast to int so that a negative count hides the whole row; compared as unsigned,
    // it would light every star.
    const bool shown = static_cast<int>(i) < count;
    stars[i]->gameObject()->SetActive(shown);
    stars[i]->color = shown ? lit : engine::Color::White();
  }
}

void GarageScreens::BackToMenu() {
  if (UIManager* ui = UIManager::Instance()) {
    ui->ShowPopup<MenuMainUI>();
    ui->ShowPopup<UITop>(false);
    MenuMainUI* menu = ui->GetUI<MenuMainUI>();
    if (menu && menu->animator) menu->animator->Play("MainBack");
  }
  DataManager* manager = DataManager::Instance();
  const BikeModel* bike = manager ? manager->CurrentBike() : nullptr;
  GarageManager* garage = GarageManager::Instance();
  if (bike && garage) garage->ChangeColor(bike->CurrentColorHex);
}

}  // namespace Orvane
