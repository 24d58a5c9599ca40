/*
 * Keeps a chosen index into the options and builds the popup list on demand. Show creates two
 * objects under the canvas root, a full-size blocker and the list; clicking the blocker calls
 * Hide, and clicking an item calls SetValue and then Hide. Both objects live outside the
 * dropdown's own subtree, so their listeners hold a Ref to it and Hide has to destroy them
 * explicitly. Value changes go through Set, which clamps, updates the caption and then notifies.
 */
#include "engine/ui/Dropdown.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiObject.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {

// The popup Refs and the listeners are not copied, so a copy starts closed.
Dropdown::Dropdown(const Dropdown& other)
    : ComponentOf(other), options(other.options), captionText(other.captionText), value_(other.value_) {}

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  options.insert(options.end(), texts.begin(), texts.end());
  RefreshShownValue();
}

void Dropdown::ClearOptions() {
  options.clear();
  // Back to the first index without raising onValueChanged.
  value_ = 0;
  RefreshShownValue();
}

void Dropdown::RefreshShownValue() {
  Text* caption = captionText.Get();
  if (!caption) return;
  // Callers can change options directly, so the value may point past the end; the caption is then
  // empty.
  bool valid = value_ >= 0 && value_ < static_cast<int>(options.size());
  caption->text = valid ? options[value_] : std::string();
}

void Dropdown::Show() {
  if (isExpanded() || !IsInteractable()) return;
  GameObject* canvasRoot = UiObject::CanvasRootOf(gameObject());
  if (!canvasRoot) return;
  // The blocker is made first so that the list, a later sibling, lies in front of it.
  blocker_ = MakeBlocker(*canvasRoot);
  list_ = MakeList(*canvasRoot);
}

void Dropdown::Hide() {
  for (Ref<GameObject>* part : {&list_, &blocker_}) {
    if (GameObject* object = part->Get()) {
      // Deactivating takes the object out of display and input without depending on when the
      // destruction takes effect.
      object->SetActive(false);
      GameObject::Destroy(object);
    }
    // An empty list_ is what makes isExpanded false, so the dropdown can be opened again.
    part->Reset();
  }
}

std::vector<GameObject*> Dropdown::ListItems() const {
  std::vector<GameObject*> items;
  if (GameObject* list = list_.Get()) {
    for (size_t i = 0; i < list->childCount(); ++i) items.push_back(list->GetChild(i));
  }
  return items;
}

void Dropdown::OnPointerClick(PointerEventData&) { Show(); }

void Dropdown::Refs(RefVisitor& visit) {
  Selectable::Refs(visit);
  visit(captionText);
}

void Dropdown::Set(int value, bool notify) {
  // With three options a value of 7 becomes 2; with none, the range is just 0.
  int last = std::max(0, static_cast<int>(options.size()) - 1);
  int clamped = std::clamp(value, 0, last);
  if (clamped == value_) return;
  // The value and caption are up to date before listeners run, so they can read either.
  value_ = clamped;
  RefreshShownValue();
  if (notify) onValueChanged.RaiseFrom(gameObject(), value_);
}

GameObject* Dropdown::MakeBlocker(GameObject& canvasRoot) {
  GameObject* blocker = UiObject::Create("Blocker", &canvasRoot);
  auto* rect = blocker->GetComponent<RectTransform>();
  // Anchors at opposite corners with no size delta stretch the blocker over the whole canvas.
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSizeDelta({0, 0});
  // Invisible, but still a graphic that the pointer can hit.
  blocker->AddComponent<Image>()->color = Color::Clear();
  Ref<Dropdown> self(this);
  blocker->AddComponent<Button>()->onClick.Subscribe([self] {
    if (self) self->Hide();
  });
  return blocker;
}

GameObject* Dropdown::MakeList(GameObject& canvasRoot) {
  auto* own = GetComponent<RectTransform>();
  auto* canvasRect = canvasRoot.GetComponent<RectTransform>();
  GameObject* list = UiObject::Create("Dropdown List", &canvasRoot);
  auto* rect = list->GetComponent<RectTransform>();
  Vec2 itemSize = own ? own->size() : Vec2{160, 30};
  Vec3 lowerLeft = own ? own->GetWorldCorners()[0] : Vec3{};
  // The dropdown's corner is brought into canvas space because the list is a child of the canvas
  // root, not of the dropdown.
  Vec3 local = canvasRect->transform().InverseTransformPoint(lowerLeft);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  // With the pivot at its upper left, the list hangs down from the dropdown's lower left corner.
  rect->SetPivot({0, 1});
  // One dropdown-sized row per option: 160x30 with four options makes a list of 160x120.
  rect->SetSizeDelta({itemSize.x, itemSize.y * static_cast<float>(options.size())});
  // The anchors sit at the canvas centre, so the position is measured from there.
  rect->SetAnchoredPosition(Vec2{local.x, local.y} - canvasRect->rect().center());
  auto* layout = list->AddComponent<VerticalLayoutGroup>();
  layout->controlChildWidth = true;
  layout->controlChildHeight = true;
  for (int i = 0; i < static_cast<int>(options.size()); ++i) MakeItem(*list, i);
  // Places the items now, so the list is laid out when Show returns.
  LayoutRebuilder::Rebuild(*list);
  return list;
}

void Dropdown::MakeItem(GameObject& list, int index) {
  GameObject* item = UiObject::Create("Item " + std::to_string(index), &list);
  item->AddComponent<Image>();
  Ref<Dropdown> self(this);
  item->AddComponent<Button>()->onClick.Subscribe([self, index] {
    if (!self) return;
    // The value is set first, as Hide destroys the item whose click is being handled.
    self->SetValue(index);
    self->Hide();
  });
  GameObject* label = UiObject::Create("Label", item);
  auto* labelRect = label->GetComponent<RectTransform>();
  labelRect->SetAnchors({0, 0}, {1, 1});
  labelRect->SetSizeDelta({0, 0});
  auto* text = label->AddComponent<Text>();
  text->text = options[index];
  text->color = Color::Black();
  text->alignment = TextAnchor::MiddleLeft;
  text->raycastTarget = false;
  if (const Text* caption = captionText.Get()) text->fontSize = caption->fontSize;
}

}  // namespace engine
