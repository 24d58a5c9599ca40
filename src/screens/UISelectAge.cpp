/*
 * Lets the player step through ages and stores the confirmed one before level 1 starts. SetAge
 * counts as a choice for the UISplash base, which then stops or restarts its countdown and later
 * reveals btnDone; OnChooseAge saves and calls LoadGame. If the countdown runs out instead, the
 * base calls LoadGame itself and chooseAge is not set here.
 */
#include "screens/UISelectAge.h"
#include "core/ui/ScreenParts.h"

#include <string>

#include "core/data/DataManager.h"
#include "engine/core/GameObject.h"
#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

void UISelectAge::Awake() {
  UISplash::Awake();
  // currentAge starts at 0, which ShowAge would show as "<13", so the default goes in first.
  currentAge = defaultAge;
  ShowAge();
}

void UISelectAge::SetupButtons() {
  UISplash::SetupButtons();
  engine::Ref<UISelectAge> self(this);
  auto subscribe = [](engine::Button* button, std::function<void()> action) {
    if (button) button->onClick.Subscribe(std::move(action));
  };
  subscribe(btnPre.Get(), [self] {
    if (self) self->SetAge(-1);
  });
  subscribe(btnNext.Get(), [self] {
    if (self) self->SetAge(1);
  });
  subscribe(btnDone ? btnDone->GetComponent<engine::Button>() : nullptr, [self] {
    if (self) self->OnChooseAge();
  });
}

void UISelectAge::SetAge(int offset) {
  OnChoice();
  currentAge += offset;
  // The tests allow one step beyond the range: 13 still enables btnPre, and stepping to 12 shows
  // "<13" and disables it; 36 does the same for btnNext.
  if (btnPre) btnPre->interactable = currentAge >= minAge;
  if (btnNext) btnNext->interactable = currentAge <= maxAge;
  ShowAge();
}

void UISelectAge::ShowAge() {
  if (!txtAge) return;
  if (currentAge < minAge) {
    txtAge->text = "<" + std::to_string(minAge);
  } else if (currentAge > maxAge) {
    txtAge->text = ">" + std::to_string(maxAge);
  } else {
    txtAge->text = std::to_string(currentAge);
  }
}

void UISelectAge::OnChooseAge() {
  if (DataManager* manager = data()) {
    manager->playerModel().chooseAge = true;
    // The end steps are saved as they are: 12 for "<13" and 36 for ">35".
    manager->playerModel().age = currentAge;
    manager->Save();
  }
  if (btnDone) btnDone->SetActive(false);
  FirebaseLogger::RegularEvent("On_save_age");
  LoadGame();
}

// Prefers the text's parent, so that the group around the countdown disappears with it.
engine::GameObject* UISelectAge::CountdownObject() const {
  return txtAutoClose && txtAutoClose->gameObject()->parent() ? txtAutoClose->gameObject()->parent()
                                                              : UISplash::CountdownObject();
}

void UISelectAge::BindParts(const ScreenParts& parts) {
  txtAge = parts.Get<engine::Text>("TxtAge");
  btnPre = parts.Get<engine::Button>("BtnPre");
  btnNext = parts.Get<engine::Button>("BtnNext");
  btnDone = parts.Object("BtnDone");
  txtAutoClose = parts.Get<engine::Text>("AutoClose/TxtAutoClose");
}

}  // namespace Orvane
