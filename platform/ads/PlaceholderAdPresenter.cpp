/*
 * Builds the placeholders from UI objects under one overlay canvas, made on first use. Each
 * full-screen ad gets a new panel whose PlaceholderAdPanel times it, closes it and reports the
 * end, so the presenter keeps no record of it. Banners are kept by id in banners_, so placing one
 * again moves the same rectangle until RemoveBanner drops it.
 */
#include "platform/ads/PlaceholderAdPresenter.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "platform/ads/PlaceholderAdPanel.h"

namespace platform {

namespace {

constexpr engine::Color kPanelColour{0.3f, 0.12f, 0.4f, 1};
constexpr engine::Color kBannerColour{0.55f, 0.55f, 0.6f, 0.9f};
constexpr engine::Color kCloseColour{0.85f, 0.2f, 0.2f, 1};

engine::RectTransform* RectOf(engine::GameObject* object) { return object->GetComponent<engine::RectTransform>(); }

// Anchors on the parent's opposite corners with no extra size make the object fill its parent.
void Stretch(engine::GameObject* object) {
  RectOf(object)->SetAnchors({0, 0}, {1, 1});
  RectOf(object)->SetSizeDelta({0, 0});
}

// A line of text across the panel, its centre at the height fraction y.
engine::Text* AddLabel(engine::GameObject* panel, const std::string& name, const std::string& text, float y,
                       int fontSize) {
  engine::GameObject* object = engine::UiObject::Create(name, panel);
  RectOf(object)->SetAnchors({0, y}, {1, y});
  RectOf(object)->SetSizeDelta({0, fontSize * 1.6f});
  auto* label = object->AddComponent<engine::Text>();
  label->text = text;
  label->fontSize = fontSize;
  label->alignment = engine::TextAnchor::MiddleCenter;
  // Unit and placement names come from outside, so any markup in them is shown as plain
  // characters.
  label->richText = false;
  // The "X" label lies over the close button and must not take its clicks.
  label->raycastTarget = false;
  return label;
}

engine::Button* AddCloseButton(engine::GameObject* panel) {
  engine::GameObject* object = engine::UiObject::Create("Close", panel);
  // Anchor and pivot are both the top right corner, so the offset below leaves a gap of 40 units
  // to each edge.
  RectOf(object)->SetAnchors({1, 1}, {1, 1});
  RectOf(object)->SetPivot({1, 1});
  RectOf(object)->SetSizeDelta({120, 120});
  RectOf(object)->SetAnchoredPosition({-40, -40});
  auto* image = object->AddComponent<engine::Image>();
  image->color = kCloseColour;
  AddLabel(object, "Label", "X", 0.5f, 64);
  auto* button = object->AddComponent<engine::Button>();
  button->targetGraphic = image;
  return button;
}

}  // namespace

engine::GameObject* PlaceholderAdPresenter::Overlay() {
  // Once the canvas object is gone the reference is empty, and a new overlay is made.
  if (overlay_) return overlay_.Get();
  engine::Canvas* canvas = engine::Canvas::Create("AdOverlay");
  canvas->sortingOrder = kSortingOrder;
  // Without this a scene change would take down the ad on show together with the banners.
  engine::Engine::Current().scenes().DontDestroyOnLoad(canvas->gameObject());
  overlay_ = canvas->gameObject();
  return overlay_.Get();
}

void PlaceholderAdPresenter::PresentFullScreen(const FullScreenContent& content,
                                               std::function<void(bool earned)> finished) {
  engine::GameObject* panel = engine::UiObject::Create("FullScreenAd", Overlay());
  Stretch(panel);
  panel->AddComponent<engine::Image>()->color = kPanelColour;
  AddLabel(panel, "Title", "Advertisement", 0.7f, 96);
  AddLabel(panel, "Unit", "Unit: " + content.unitName, 0.55f, 56);
  AddLabel(panel, "Placement", "Placement: " + content.placement, 0.45f, 56);
  auto* controller = panel->AddComponent<PlaceholderAdPanel>();
  // The panel's Start reads rewarded and closeButton, so these fields have to be set before it
  // runs.
  controller->rewarded = content.rewarded;
  controller->closesItself = closesItself_;
  controller->countdown = AddLabel(panel, "Countdown", "", 0.3f, 56);
  controller->closeButton = AddCloseButton(panel);
  controller->finished = std::move(finished);
}

void PlaceholderAdPresenter::PlaceBanner(int bannerId, const BannerFrame& frame) {
  engine::Ref<engine::GameObject>& banner = banners_[bannerId];
  // True for a new id, for which the lookup has just added an empty entry, and for a banner whose
  // object is gone.
  if (!banner) {
    banner = engine::UiObject::Create("Banner" + std::to_string(bannerId), Overlay());
    banner->AddComponent<engine::Image>()->color = kBannerColour;
    AddLabel(banner.Get(), "Label", "Ad", 0.5f, 40);
  }
  engine::RectTransform* rect = RectOf(banner.Get());
  rect->SetAnchors({0, 1}, {0, 1});
  rect->SetPivot({0, 1});
  rect->SetSizeDelta({frame.width, frame.height});
  // The frame measures y downwards from the top edge while the UI counts upwards, so a y of 45
  // becomes -45.
  rect->SetAnchoredPosition({frame.x, -frame.y});
}

void PlaceholderAdPresenter::RemoveBanner(int bannerId) {
  auto it = banners_.find(bannerId);
  if (it == banners_.end()) return;
  // The object may be gone already; the entry is erased either way. An unknown id is ignored
  // above.
  if (it->second) engine::GameObject::Destroy(it->second.Get());
  banners_.erase(it);
}

}  // namespace platform
