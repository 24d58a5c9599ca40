#pragma once
#include <string>
#include <vector>

#include "screens/UISplash.h"
#include "core/data/CustomData.h"
#include "engine/ui/Image.h"

namespace Orvane {

// The first-run language screen: one button per language of the catalogue.
class UILanguage : public engine::ComponentOf<UILanguage, UISplash> {
 public:
  static constexpr const char* kLayout = "UILanguage";
  void BindParts(const ScreenParts& parts) override;
  // Parent of the language buttons.
  engine::Ref<engine::GameObject> Languages;
  // Copied for each language: an image button whose first child shows the flag and whose second
  // child is the name.
  engine::Ref<engine::GameObject> buttonTemplate;
  CustomData language;
  std::string tickOn, tickOff, bgNormal;
  int currentLanguage = 0;

  void Awake() override;

  void OnSelectLanguage(int lang);
  // Confirms the choice (the language itself is not applied).
  void OnSaveLanguage();

 protected:
  void SetupButtons() override;

 private:
  std::vector<engine::Ref<engine::Image>> backgrounds_;
};

}  // namespace Orvane
