/*
 * Links a theme card to its screen: a click hands over the card's theme number, and SetData shows
 * the highlight only when that number is the chosen one.
 */
#include "screens/ItemSelectTheme.h"

#include "screens/ScreenButtons.h"
#include "screens/SelectThemeUI.h"

namespace Orvane {

void ItemSelectTheme::Awake() {
  ScreenButtons::OnClick(GetComponent<engine::Button>(), this, &ItemSelectTheme::OnSelectTheme);
}

void ItemSelectTheme::SetData(int curretTheme) {
  if (selected) selected->SetActive(theme == curretTheme);
}

void ItemSelectTheme::OnSelectTheme() {
  if (screen) screen->OnSelectTheme(theme);
}

void ItemSelectTheme::Refs(engine::RefVisitor& visit) {
  visit(selected);
  visit(screen);
}

}  // namespace Orvane
