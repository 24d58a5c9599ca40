/*
 * Builds the UI object tree in code: a canvas, a stretched root and a popup layer that holds the
 * screens. Some screens come from a layout file and have their parts wired by path, while the
 * others are empty rectangles carrying just their component. Each screen is switched off once its
 * component is added. A part that cannot be found is logged and left null, and building goes on.
 */
#include "core/ui/MainScreens.h"

#include <filesystem>
#include <string>

#include "core/app/UILanguage.h"
#include "core/app/UILoading.h"
#include "core/app/UILoadingAds.h"
#include "core/app/UISelectAge.h"
#include "core/data/GameCatalogue.h"
#include "core/ui/GameStateManager.h"
#include "core/ui/GameplayUI.h"
#include "core/ui/LevelUpUI.h"
#include "core/ui/MenuMainUI.h"
#include "core/ui/NotificationUI.h"
#include "core/ui/ReceiveUI.h"
#include "core/ui/SelectLevelCampaignUI.h"
#include "core/ui/SelectModeUI.h"
#include "core/ui/ShopUI.h"
#include "core/ui/SpinUI.h"
#include "core/ui/UIGarage.h"
#include "core/ui/UIInit.h"
#include "core/ui/UIManager.h"
#include "core/ui/UIProfile.h"
#include "core/ui/UISelectCareer.h"
#include "core/ui/UISelectEndless.h"
#include "core/ui/UISelectMode.h"
#include "core/ui/UIShop.h"
#include "core/ui/UIToast.h"
#include "core/ui/UITop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiObject.h"

namespace Orvane {

namespace {

std::filesystem::path AssetFolder() { return std::filesystem::path(ORVANE_ASSET_DIR); }

// Anchors at opposite corners with a zero size delta make the rectangle follow its parent's edges.
// The object must already carry a RectTransform, as it is used without a test.
void Stretch(engine::GameObject* object) {
  auto* rect = object->GetComponent<engine::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
}

// The screen's layout from assets/ui/<name>.json, or an empty full-screen rectangle when the file
// is missing or faulty (logged), so that the screen still exists.
engine::GameObject* BuildLayout(const std::string& name, engine::GameObject* popups) {
  const std::string path = (AssetFolder() / "ui" / (name + ".json")).string();
  if (engine::GameObject* screen = engine::UiLayout::BuildFile(path, popups)) return screen;
  // The fallback has no children, so each part looked up under it later is logged and its field
  // ends up null.
  engine::GameObject* empty = engine::UiObject::Create(name, popups);
  Stretch(empty);
  return empty;
}

// A part of a screen found by its path under the screen; null (logged) when the layout lacks it.
template <class T>
T* Part(engine::GameObject* screen, const std::string& path) {
  engine::GameObject* object = screen->FindChild(path);
  // Null covers two cases, no object at the path or an object without a T, and both log the same
  // message.
  T* part = object ? object->GetComponent<T>() : nullptr;
  if (!part) engine::Log::Error("[MainScreens] " + screen->name() + " has no " + path);
  return part;
}

// Counterpart of Part for fields that hold the object itself, so no component type is required of
// it.
engine::GameObject* PartObject(engine::GameObject* screen, const std::string& path) {
  engine::GameObject* object = screen->FindChild(path);
  if (!object) engine::Log::Error("[MainScreens] " + screen->name() + " has no " + path);
  return object;
}

// The component is added before the object is switched off. Callers fill in its fields after this
// returns, so T cannot count on them while it is being added.
template <class T>
T* AddHiddenScreen(engine::GameObject* screen) {
  T* behaviour = screen->AddComponent<T>();
  screen->SetActive(false);
  return behaviour;
}

// Returns the component so that a caller can set an option in the same statement, as is done for
// UITop.
template <class T>
T* AddEmptyScreen(const char* name, engine::GameObject* popups) {
  engine::GameObject* screen = engine::UiObject::Create(name, popups);
  Stretch(screen);
  return AddHiddenScreen<T>(screen);
}

std::vector<std::string> LoadingTips() {
  const auto file = engine::UiLayout::ReadFile((AssetFolder() / "data" / "loading_tips.json").string());
  std::vector<std::string> tips;
  // Each level is checked before it is read: a file without a tips array gives an empty list, and
  // entries that are not strings are skipped. An array of "a", 5, "b" yields a and b.
  if (file.is_object() && file.contains("tips") && file["tips"].is_array()) {
    for (const auto& tip : file["tips"]) {
      if (tip.is_string()) tips.push_back(tip.get<std::string>());
    }
  }
  return tips;
}

}  // namespace

void MainScreens::Build() {
  // Created before the screens and outside the canvas, so the state manager exists by the time the
  // first screen component is added.
  engine::GameObject::Create("GameStateManager")->AddComponent<GameStateManager>();
  engine::Canvas* canvas = engine::Canvas::Create("Canvas");
  engine::GameObject* root = engine::UiObject::Create("UIManager", canvas->gameObject());
  Stretch(root);
  engine::GameObject* popups = engine::UiObject::Create("Popups", root);
  Stretch(popups);

  // The screens are created under Popups in this order, with the loading-ads screen and the toast
  // after all the others.
  BuildLoading(popups);
  BuildLanguage(popups);
  BuildSelectAge(popups);
  BuildLaterScreens(popups);
  BuildLoadingAds(popups);
  BuildToast(popups);

  // Both components go on once the screens are in place, UIManager ahead of UIInit. Adding them
  // earlier would create them above an incomplete popup layer.
  root->AddComponent<UIManager>();
  root->AddComponent<UIInit>();
}

void MainScreens::BuildLoading(engine::GameObject* popups) {
  engine::GameObject* screen = BuildLayout("UILoading", popups);
  auto* loading = AddHiddenScreen<UILoading>(screen);
  loading->animationIn = PopupAnim::FadeIn;
  loading->animationOut = PopupAnim::FadeOut;
  loading->positionStart = MoveDirection::ParentPosition;
  loading->imgFill = Part<engine::Image>(screen, "Bar/Fill");
  loading->txtTip = Part<engine::Text>(screen, "TxtTip");
  loading->txtComeback = Part<engine::Text>(screen, "TxtComeback");
  loading->imgLoadingAds = PartObject(screen, "ImgLoadingAds");
  loading->lstTip = LoadingTips();
  // The first tip serves as the starting text. With no tips or no label, nothing is written.
  if (loading->txtTip && !loading->lstTip.empty()) loading->txtTip->text = loading->lstTip.front();
}

void MainScreens::BuildLanguage(engine::GameObject* popups) {
  engine::GameObject* screen = BuildLayout("UILanguage", popups);
  auto* language = AddHiddenScreen<UILanguage>(screen);
  language->Languages = PartObject(screen, "Languages");
  language->buttonTemplate = PartObject(screen, "ButtonTemplate");
  language->btnDone = PartObject(screen, "BtnDone");
  language->txtAutoClose = Part<engine::Text>(screen, "TxtAutoClose");
  // The list is tested before it is dereferenced; without one in the catalogue, the screen keeps
  // its default language value.
  if (const auto& catalogue = GameCatalogue::Default()->languages) language->language = *catalogue;
  language->tickOn = "tick_on";
  language->tickOff = "tick_off";
  language->bgNormal = "bg_language";
}

void MainScreens::BuildSelectAge(engine::GameObject* popups) {
  engine::GameObject* screen = BuildLayout("UISelectAge", popups);
  auto* age = AddHiddenScreen<UISelectAge>(screen);
  age->txtAge = Part<engine::Text>(screen, "TxtAge");
  age->btnPre = Part<engine::Button>(screen, "BtnPre");
  age->btnNext = Part<engine::Button>(screen, "BtnNext");
  age->btnDone = PartObject(screen, "BtnDone");
  // This label sits one level down, under AutoClose, whereas UILanguage has its own directly under
  // the screen. The path must follow the layout's nesting.
  age->txtAutoClose = Part<engine::Text>(screen, "AutoClose/TxtAutoClose");
}

void MainScreens::BuildToast(engine::GameObject* popups) {
  engine::GameObject* screen = BuildLayout("UIToast", popups);
  auto* toast = AddHiddenScreen<UIToast>(screen);
  toast->IsAnchor = true;  // a screen change does not cut a message short
  // The start and out positions are the same edge, so the message leaves where it came in.
  toast->positionStart = MoveDirection::TopScreenEdge;
  toast->positionOut = MoveDirection::TopScreenEdge;
  toast->icon = Part<engine::Image>(screen, "Icon");
  toast->message = Part<engine::Text>(screen, "Message");
}

void MainScreens::BuildLoadingAds(engine::GameObject* popups) {
  engine::GameObject* screen = BuildLayout("UILoadingAds", popups);
  auto* countdown = AddHiddenScreen<UILoadingAds>(screen);
  countdown->txtTime = Part<engine::Text>(screen, "TxtTime");
  // The path is the same as in UILoading but is searched under this screen, so the two bars are
  // separate objects.
  countdown->imgFill = Part<engine::Image>(screen, "Bar/Fill");
}

// These screens read no layout file and have no parts wired. Giving one a layout means replacing
// its line with BuildLayout, AddHiddenScreen and the part lookups, as in the methods above.
void MainScreens::BuildLaterScreens(engine::GameObject* popups) {
  AddEmptyScreen<MenuMainUI>("MenuMainUI", popups);
  // The one screen in this group that sets IsAnchor, the same flag the toast uses to stay up
  // through a screen change.
  AddEmptyScreen<UITop>("UITop", popups)->IsAnchor = true;
  AddEmptyScreen<SelectModeUI>("SelectModeUI", popups);
  AddEmptyScreen<SelectLevelCampaignUI>("SelectLevelCampaignUI", popups);
  AddEmptyScreen<LevelUpUI>("LevelUpUI", popups);
  AddEmptyScreen<GameplayUI>("GameplayUI", popups);
  AddEmptyScreen<ShopUI>("ShopUI", popups);
  AddEmptyScreen<SpinUI>("SpinUI", popups);
  AddEmptyScreen<ReceiveUI>("ReceiveUI", popups);
  AddEmptyScreen<NotificationUI>("NotificationUI", popups);
  AddEmptyScreen<UISelectMode>("UISelectMode", popups);
  AddEmptyScreen<UISelectCareer>("UISelectCareer", popups);
  AddEmptyScreen<UISelectEndless>("UISelectEndless", popups);
  AddEmptyScreen<UIShop>("UIShop", popups);
  AddEmptyScreen<UIProfile>("UIProfile", popups);
  AddEmptyScreen<UIGarage>("UIGarage", popups);
}

}  // namespace Orvane
