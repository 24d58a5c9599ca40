#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "core/data/CustomData.h"
#include "core/ui/PopupBase.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace Orvane {

class MoreGameButton;

// The maker's other games: a card per game with a package identifier; the cards pop in one after
// another once the screen has slid in.
class UIMoreGame : public engine::ComponentOf<UIMoreGame, PopupBase> {
 public:
  static constexpr const char* kLayout = "UIMoreGame";
  static constexpr float kPopSeconds = 0.2f;
  static constexpr float kPopStagger = 0.15f;

  engine::Ref<engine::GameObject> content;
  std::optional<CustomData> gameData;
  // The card template, kept outside the screen (it holds a MoreGameButton).
  std::unique_ptr<engine::GameObject> gamePrefab;
  engine::Ref<engine::Button> btnClose;

  void BindParts(const ScreenParts& parts) override;
  void Awake() override;

  void ShowData();
  void OnClose() { Hide(); }

  std::vector<MoreGameButton*> Cards() const;

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;
  void ShowCompleted() override;
  void HideStart() override {}
  void SetupButtons() override;
};

}  // namespace Orvane
