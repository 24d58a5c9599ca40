/*
 * Fills a card from a CustomModel and, when pressed, hands that model's Description to StorePages
 * as the package to open.
 */
#include "screens/MoreGameButton.h"

#include "screens/ScreenButtons.h"
#include "screens/StorePages.h"

namespace Orvane {

void MoreGameButton::Awake() {
  button = GetComponent<engine::Button>();
  ScreenButtons::OnClick(button.Get(), this, &MoreGameButton::OnMoreGame);
}

void MoreGameButton::OnDestroy() {
  if (button) button->onClick.Clear();
}

void MoreGameButton::SetData(const CustomModel& customModel) {
  gameModel = customModel;
  if (gameName) gameName->text = customModel.Name;
  if (gameThumb) gameThumb->sprite = customModel.Thumb;
}

void MoreGameButton::OnMoreGame() {
  // Description doubles as the package name, so a card without one ignores the press instead of
  // opening an empty page.
  if (gameModel.Description.empty()) return;
  StorePages::OpenPackage(gameModel.Description);
}

void MoreGameButton::Refs(engine::RefVisitor& visit) {
  visit(button);
  visit(gameName);
  visit(gameThumb);
}

}  // namespace Orvane
