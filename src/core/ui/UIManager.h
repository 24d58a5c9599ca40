#pragma once
#include <concepts>
#include <functional>
#include <vector>

#include "core/pool/Singleton.h"
#include "core/ui/PopupBase.h"
#include "engine/core/Routine.h"
#include "engine/math/Vec2.h"

namespace Orvane {

struct RewardModel;
class ScreenShortcuts;

// The screen controller: owns the list of all screens and shows, finds and hides them by type;
// remembers the current and the previous screen; offers shortcuts for the menu screens.
// The screens are the children of its first child, in order; screens shown later join the list.
class UIManager : public Singleton<UIManager> {
 public:
  template <class T>
  using OnScreen = std::function<void(T*)>;
  using Action = std::function<void()>;

  // The root of all screens (this component's object).
  static inline engine::Ref<engine::GameObject> RootTransform;
  static inline engine::Ref<engine::RectTransform> RootRectTransform;
  static inline std::vector<engine::Ref<PopupBase>> PopupList;
  static constexpr engine::Vec2 startAnchoredPosition2D{0, 0};

  engine::Ref<PopupBase> CurrentPopup;
  engine::Ref<PopupBase> LastPopup;

  void Awake() override;

  // Appends a screen shown for the first time.
  static void AddToPopupList(PopupBase* popup);

  // The first screen that is a T, or null.
  template <class T>
  T* GetUI() const {
    for (const auto& popup : PopupList) {
      if (auto* screen = dynamic_cast<T*>(popup.Get())) return screen;
    }
    return nullptr;
  }

  // Shows T. Without hideAll: after delay seconds of game time (at least a frame), and the
  // current and last screens stay. With hideAll: T becomes the current screen and every other
  // active screen that is not anchored hides. A delay of -1 means 0.175 s.
  template <class T>
  void ShowPopup(OnScreen<T> OnShowStart = {}, OnScreen<T> OnShowComplete = {}, Action OnHide = {}, float delay = 0,
                 bool hideAll = true) {
    ShowPopupOf([](PopupBase* popup) { return dynamic_cast<T*>(popup) != nullptr; }, [this] { return GetUI<T>(); },
                AsBase(std::move(OnShowStart)), AsBase(std::move(OnShowComplete)), std::move(OnHide), delay, hideAll);
  }
  // (Only a real bool: a callback must not read as a flag.)
  template <class T, std::same_as<bool> Flag>
  void ShowPopup(Flag hideAll) {
    ShowPopup<T>({}, {}, {}, 0, hideAll);
  }
  template <class T>
  void ShowPopup(float delay) {
    ShowPopup<T>({}, {}, {}, delay, true);
  }
  template <class T>
  void ShowPopup(float delay, bool hideAll) {
    ShowPopup<T>({}, {}, {}, delay, hideAll);
  }
  template <class T>
  void ShowPopup(Action OnHide, bool hideAll) {
    ShowPopup<T>({}, {}, std::move(OnHide), 0, hideAll);
  }
  template <class T>
  void ShowPopup(OnScreen<T> OnShowStart, bool hideAll) {
    ShowPopup<T>(std::move(OnShowStart), {}, {}, 0, hideAll);
  }
  template <class T>
  void ShowPopup(OnScreen<T> OnShowStart, Action OnHide, bool hideAll) {
    ShowPopup<T>(std::move(OnShowStart), {}, std::move(OnHide), 0, hideAll);
  }

  // Hides the first T; the previous screen does not come back.
  template <class T>
  void HidePopup(Action OnHideComplete = {}) {
    DoHidePopup(GetUI<T>(), std::move(OnHideComplete), false);
  }
  // Hides the current screen, and with showPrevious shows the last one again.
  void HidePopup(Action OnHideComplete = {}, bool showPrevious = false);
  void DoHidePopup(PopupBase* popup, Action OnHideComplete = {}, bool showPrevious = false);
  // Hides every active screen but the top bar.
  void HideAllButTop();

  // The off-screen position a screen slides from or to.
  static engine::Vec2 GetPosBy(engine::RectTransform* rectTransform, MoveDirection position);

  void ShowGarage();
  void ShowSelectMode();
  void ShowSelectCareer();
  void ShowSelectEndless(int _id);
  void ShowShop();
  void ShowShop(int tab);
  void ShowSpin();
  void ShowProfile();
  void ChangeBike();
  void ShowReward(const RewardModel& _rw);
  void ShowNotification(const std::string& message);

  void Refs(engine::RefVisitor& visit) override;

 private:
  ScreenShortcuts* Shortcuts();

  template <class T>
  static PopupBase::Callback AsBase(OnScreen<T> callback) {
    if (!callback) return {};
    return [callback = std::move(callback)](PopupBase* popup) { callback(static_cast<T*>(popup)); };
  }

  void ShowPopupOf(const std::function<bool(PopupBase*)>& isWanted, std::function<PopupBase*()> find,
                   PopupBase::Callback OnShowStart, PopupBase::Callback OnShowComplete, Action OnHide, float delay,
                   bool hideAll);
  engine::Routine ShowLater(std::function<PopupBase*()> find, PopupBase::Callback OnShowStart,
                            PopupBase::Callback OnShowComplete, Action OnHide, float delay);

  bool missingShortcutsLogged_ = false;
};

}  // namespace Orvane
