#include "core/ui/UIManager.h"

#include "core/ui/MenuMainUI.h"
#include "engine/core/GameObject.h"

namespace Orvane {

void UIManager::Awake() {
  Singleton::Awake();
  if (!IsInstance() || gameObject()->childCount() == 0) return;
  for (PopupBase* screen : gameObject()->GetChild(0)->GetComponentsInChildren<PopupBase>(true)) {
    PopupList.emplace_back(screen);
  }
}

void UIManager::HideAll() {
  for (const auto& popup : PopupList) {
    if (popup && popup->isShow) popup->Hide();
  }
}

void UIManager::ShowGarage() { ShowPopup<MenuMainUI>(); }

void UIManager::OnCloned(const engine::CloneMap& map) {
  for (auto& popup : PopupList) map.Remap(popup);
  map.Remap(CurrentPopup);
  map.Remap(LastPopup);
}

}  // namespace Orvane
