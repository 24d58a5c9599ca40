/*
 * Builds one button per catalogue language from a template, marks the one tapped and, on
 * confirmation, records that a choice was made and goes on to load the game. BindParts has to run
 * before Awake, because Awake reads the template, the parent, the language list and the background
 * sprite that BindParts sets. The buttons' backgrounds are kept in list order, and that order is
 * what a selection is matched against.
 */
#include "screens/UILanguage.h"
#include "core/data/GameCatalogue.h"
#include "core/ui/ScreenParts.h"

#include "core/data/DataManager.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

namespace {

// Gives null both when the object has too few children and when the child lacks the component, so
// callers need one test.
template <class T>
T* ChildComponent(engine::GameObject* object, size_t index) {
  return object->childCount() > index ? object->GetChild(index)->GetComponent<T>() : nullptr;
}

}  // namespace

void UILanguage::Awake() {
  UISplash::Awake();
  if (!buttonTemplate || !Languages) return;
  engine::Ref<UILanguage> self(this);
  for (const CustomModel& item : language.listItems) {
    engine::GameObject* button = engine::GameObject::Instantiate(*buttonTemplate, Languages.Get());
    // Switched on explicitly, so the template itself can stay inactive.
    button->SetActive(true);
    auto* background = button->GetComponent<engine::Image>();
    if (background) background->sprite = bgNormal;
    // Added even when null, to keep the index here equal to the language's index in the list.
    backgrounds_.emplace_back(background);
    if (auto* flag = ChildComponent<engine::Image>(button, 0)) flag->sprite = item.Thumb;
    if (auto* name = ChildComponent<engine::Text>(button, 1)) name->text = item.Name;
    if (auto* click = button->GetComponent<engine::Button>()) {
      // OnSelectLanguage compares this with a list index, so IDs must run 1, 2, 3 in list order:
      // ID 3 gives position 2, the third background.
      const int position = item.ID - 1;
      click->onClick.Subscribe([self, position] {
        if (self) self->OnSelectLanguage(position);
      });
    }
  }
}

void UILanguage::SetupButtons() {
  UISplash::SetupButtons();
  auto* confirm = btnDone ? btnDone->GetComponent<engine::Button>() : nullptr;
  if (!confirm) return;
  engine::Ref<UILanguage> self(this);
  confirm->onClick.Subscribe([self] {
    if (self) self->OnSaveLanguage();
  });
}

void UILanguage::OnSelectLanguage(int lang) {
  OnChoice();
  currentLanguage = lang;
  for (size_t i = 0; i < backgrounds_.size(); ++i) {
    // From the first choice on, each background shows one of the two tick sprites; bgNormal is
    // seen only before that.
    if (backgrounds_[i]) backgrounds_[i]->sprite = static_cast<int>(i) == lang ? tickOn : tickOff;
  }
  FirebaseLogger::RegularEvent("On_select_language");
}

void UILanguage::OnSaveLanguage() {
  if (DataManager* manager = data()) {
    // Set before Save, so that the flag is part of what gets saved.
    manager->playerModel().chooseLang = true;
    manager->Save();
  }
  FirebaseLogger::RegularEvent("On_save_language");
  LoadGame();
  if (btnDone) btnDone->SetActive(false);
}

void UILanguage::BindParts(const ScreenParts& parts) {
  Languages = parts.Object("Languages");
  buttonTemplate = parts.Object("ButtonTemplate");
  btnDone = parts.Object("BtnDone");
  txtAutoClose = parts.Get<engine::Text>("TxtAutoClose");
  if (const auto& catalogue = GameCatalogue::Default()->languages) language = *catalogue;
  tickOn = "tick_on";
  tickOff = "tick_off";
  bgNormal = "bg_language";
}

}  // namespace Orvane
