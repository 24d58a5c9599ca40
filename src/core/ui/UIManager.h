#pragma once
#include <functional>
#include <vector>

#include "core/pool/Singleton.h"
#include "core/ui/PopupBase.h"

namespace Orvane {

// Owns the screens under its first child; shows, finds and hides them by type.
class UIManager : public Singleton<UIManager> {
 public:
  std::vector<engine::Ref<PopupBase>> PopupList;
  engine::Ref<PopupBase> CurrentPopup;
  engine::Ref<PopupBase> LastPopup;

  void Awake() override;

  template <class T>
  T* GetUI() const {
    for (const auto& popup : PopupList) {
      if (auto* screen = dynamic_cast<T*>(popup.Get())) return screen;
    }
    return nullptr;
  }

  // Shows the first T; with hideAll every other shown screen that is not anchored is hidden.
  template <class T>
  void ShowPopup(std::function<void(T*)> OnShowStart = {}, bool hideAll = true) {
    for (const auto& popup : PopupList) {
      PopupBase* screen = popup.Get();
      if (!screen) continue;
      if (auto* wanted = dynamic_cast<T*>(screen)) {
        if (hideAll) {
          if (CurrentPopup) LastPopup = CurrentPopup;
          CurrentPopup = screen;
        }
        wanted->Show();
        if (OnShowStart) OnShowStart(wanted);
      } else if (hideAll && screen->isShow && !screen->IsAnchor) {
        screen->Hide();
      }
    }
  }

  void HideAll();
  void ShowGarage();

  void OnCloned(const engine::CloneMap& map) override;
};

}  // namespace Orvane
