#pragma once
#include <vector>

#include "core/data/ModeModel.h"
#include "core/ui/PopupBase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Orvane {

// The earlier mode screen: one button per mode of the catalogue, in list order; button i chooses
// the mode whose ID is i + 1.
class UISelectMode : public engine::ComponentOf<UISelectMode, PopupBase> {
 public:
  static constexpr const char* kLayout = "UISelectMode";

  struct ModeRow {
    engine::Ref<engine::Image> thumb;
    engine::Ref<engine::Text> name;
    // The lock label and its text.
    engine::Ref<engine::GameObject> lock;
    engine::Ref<engine::Text> lockText;
  };

  std::vector<engine::Ref<engine::Button>> btnModes;
  std::vector<ModeRow> listModeTrans;
  std::vector<ModeModel> listMode;

  void BindParts(const ScreenParts& parts) override;

  void SetUpUi();
  // The career mode opens the career screen when unlocked; another unlocked mode opens the
  // free-play screen for it; a locked one says at which player level it opens.
  void OnSelectMode(int id);

  void Refs(engine::RefVisitor& visit) override;

 protected:
  void ShowStart() override;
  void SetupButtons() override;
};

}  // namespace Orvane
