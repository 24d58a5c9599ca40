/*
 * Links a direction card to its screen: a click hands over its way number, and SetData paints the
 * chosen card white and others in the half-transparent colorNormal.
 */
#include "screens/ItemSelectWay.h"

#include "screens/ScreenButtons.h"
#include "screens/SelectThemeUI.h"

namespace Orvane {

void ItemSelectWay::Awake() { ScreenButtons::OnClick(GetComponent<engine::Button>(), this, &ItemSelectWay::OnSelectWay); }

void ItemSelectWay::SetData(int curretWay) {
  if (selected) selected->color = way == curretWay ? engine::Color::White() : colorNormal;
}

void ItemSelectWay::OnSelectWay() {
  if (screen) screen->OnSelectWay(way);
}

void ItemSelectWay::Refs(engine::RefVisitor& visit) {
  visit(selected);
  visit(screen);
}

}  // namespace Orvane
