/*
 * Builds a screen's objects from its layout file, falling back to an empty stretched rectangle if
 * the file is absent or yields no screen.
 */
#include "core/ui/ScreenBuilder.h"

#include <filesystem>

#include "core/data/Assets.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiObject.h"

namespace Orvane {

engine::GameObject* ScreenBuilder::BuildLayout(const std::string& name, engine::GameObject* parent) {
  const std::filesystem::path path = Assets::Folder() / "ui" / (name + ".json");
  std::error_code error;
  // The error_code overload reports a failed lookup as false instead of throwing.
  if (std::filesystem::exists(path, error)) {
    if (engine::GameObject* screen = engine::UiLayout::BuildFile(path.string(), parent)) return screen;
  }
  engine::GameObject* empty = engine::UiObject::Create(name, parent);
  Stretch(empty);
  return empty;
}

// The object must have a RectTransform, which is used without a check.
void ScreenBuilder::Stretch(engine::GameObject* object) {
  auto* rect = object->GetComponent<engine::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
}

}  // namespace Orvane
