/*
 * Builds a card for each listed game that has a description, and animates the cards in. BindParts
 * takes the card template out of the layout and loads the game list, Awake makes the cards under
 * content, ShowStart shrinks them, and ShowCompleted grows them back through ShowData. The cards
 * are not kept in a list of their own: Cards() finds them again among the children of content.
 */
#include "screens/UIMoreGame.h"

#include "core/data/GameCatalogue.h"
#include "core/ui/ScreenParts.h"
#include "engine/core/Engine.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "screens/MoreGameButton.h"
#include "screens/ScreenButtons.h"

namespace Orvane {

void UIMoreGame::BindParts(const ScreenParts& parts) {
  content = parts.Object("content");
  btnClose = parts.Get<engine::Button>("btnClose");
  // The clone is made before the layout's own card is destroyed, so the template outlives it and
  // the sample never shows among the real cards.
  if (engine::GameObject* card = parts.Object("gamePrefab")) {
    gamePrefab = engine::GameObject::CloneDetached(*card);
    engine::GameObject::DestroyImmediate(card);
    auto* button = gamePrefab->AddComponent<MoreGameButton>();
    if (engine::GameObject* name = gamePrefab->FindChild("gameName"))
      button->gameName = name->GetComponent<engine::Text>();
    if (engine::GameObject* thumb = gamePrefab->FindChild("gameThumb")) {
      button->gameThumb = thumb->GetComponent<engine::Image>();
    }
  }
  gameData = GameCatalogue::Default()->moreGames;
}

void UIMoreGame::Awake() {
  PopupBase::Awake();
  if (!gameData || !gamePrefab || !content) return;
  for (const CustomModel& game : gameData->listItems) {
    if (game.Description.empty()) continue;
    engine::GameObject* card = engine::GameObject::Instantiate(*gamePrefab, content.Get());
    card->SetActive(true);
    card->GetComponent<MoreGameButton>()->SetData(game);
  }
}

void UIMoreGame::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnClose.Get(), this, &UIMoreGame::OnClose);
}

std::vector<MoreGameButton*> UIMoreGame::Cards() const {
  std::vector<MoreGameButton*> cards;
  if (!content) return cards;
  for (const auto& child : content->children()) {
    if (auto* card = child->GetComponent<MoreGameButton>()) cards.push_back(card);
  }
  return cards;
}

void UIMoreGame::ShowStart() {
  for (MoreGameButton* card : Cards()) card->transform().localScale = {0.1f, 0, 1};
}

void UIMoreGame::ShowCompleted() { ShowData(); }

void UIMoreGame::ShowData() {
  auto& tweens = engine::Engine::Current().Get<engine::TweenManager>();
  // Counting from 1 delays even the first card: starts fall at 0.15, 0.30 and 0.45 s, and since a
  // pop lasts 0.2 s, neighbours overlap by 0.05 s.
  int index = 1;
  for (MoreGameButton* card : Cards()) {
    // The card may be gone before its tween ends, so the step function holds a Ref and checks it
    // each time.
    engine::Ref<engine::GameObject> object(card->gameObject());
    const engine::Vec3 from = card->transform().localScale;
    tweens
        .TweenFloat(0, 1, kPopSeconds,
                    [object, from](float t) {
                      // Moves from the starting scale at t = 0 to full size at t = 1: a width of
                      // 0.1 becomes 0.55 at t = 0.5.
                      if (object) object->transform().localScale = from + (engine::Vec3{1, 1, 1} - from) * t;
                    })
        .SetDelay(kPopStagger * static_cast<float>(index++))
        .SetEase(engine::Ease::OutCubic)
        .SetTarget(card->gameObject());
  }
}

void UIMoreGame::Refs(engine::RefVisitor& visit) {
  visit(content);
  visit(btnClose);
}

}  // namespace Orvane
