#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "core/ui/GameStateManager.h"
#include "core/ui/UIManager.h"
#include "screens/MenuShortcuts.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiObject.h"

// An engine with a canvas, the screen root with its UIManager and a game-state manager. Screens
// are added with AddScreen, then Build wakes the manager (which lists the screens there are).
class ScreenFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.0f / 60;

  ScreenFixture() {
    eng.scenes().Register("Main", [](engine::Scene&) {});
    eng.scenes().LoadScene("Main");
    engine::Canvas* canvas = engine::Canvas::Create("Canvas");
    root = engine::UiObject::Create("UIManager", canvas->gameObject());
    Stretch(root);
    popups = engine::UiObject::Create("Popups", root);
    Stretch(popups);
    engine::GameObject::Create("GameStateManager")->AddComponent<Orvane::GameStateManager>();
  }

  static void Stretch(engine::GameObject* object) {
    auto* rect = object->GetComponent<engine::RectTransform>();
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
  }

  // A full-screen screen, hidden until shown; configure sets its fields as an editor would.
  template <class T>
  T* AddScreen(const std::string& name, const std::function<void(T&)>& configure = {}, bool active = false) {
    engine::BuildScope scope;
    engine::GameObject* object = engine::UiObject::Create(name, popups);
    Stretch(object);
    T* screen = object->AddComponent<T>();
    if (configure) configure(*screen);
    object->SetActive(active);
    return screen;
  }

  Orvane::UIManager* Build() {
    root->AddComponent<Orvane::MenuShortcuts>();
    ui = root->AddComponent<Orvane::UIManager>();
    eng.Step(kFrame);
    return ui;
  }

  // Steps a frame, then frames until no screen animates (at most 2 s).
  void Settle() {
    eng.Step(kFrame);
    eng.RunUntil(
        [] {
          for (const auto& popup : Orvane::UIManager::PopupList) {
            if (popup && popup->animating) return false;
          }
          return true;
        },
        2.0f);
  }

  Orvane::GameStateManager& states() { return *Orvane::GameStateManager::Instance(); }

  engine::Engine eng;
  engine::GameObject* root = nullptr;
  engine::GameObject* popups = nullptr;
  Orvane::UIManager* ui = nullptr;
};
