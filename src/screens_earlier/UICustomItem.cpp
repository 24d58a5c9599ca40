/*
 * Draws one row of a garage list and reports clicks on it. BindParts finds the child objects, a
 * SetUp overload then fills them from a bike or a custom part, and OnChoose hands the stored
 * entryId to the owning list. The row does not mark itself as chosen; the list does that through
 * SetChooseUI.
 */
#include "screens_earlier/UICustomItem.h"

#include "core/data/BikeModel.h"
#include "core/data/CustomModel.h"
#include "engine/core/GameObject.h"
#include "screens_earlier/EarlierUi.h"
#include "screens_earlier/UICustomList.h"

namespace Orvane {

namespace {
constexpr float kBikeThumbScale = 0.45f;
const engine::Vec3 kBikeThumbPosition{15, -5, 0};
}  // namespace

void UICustomItem::BindParts() {
  engine::GameObject& row = *gameObject();
  Lock = row.FindChild("Lock");
  Choose = row.FindChild("Choose");
  if (engine::GameObject* thumb = row.FindChild("Thumb")) Thumb = thumb->GetComponent<engine::Image>();
  if (engine::GameObject* id = row.FindChild("Id")) Id = id->GetComponent<engine::Text>();
  Button = row.GetComponent<engine::Button>();
}

void UICustomItem::Refs(engine::RefVisitor& visit) {
  visit(Lock);
  visit(Choose);
  visit(Thumb);
  visit(Id);
  visit(Button);
  visit(list);
}

void UICustomItem::Start() {
  if (!Button) return;
  // Handlers already on the button are dropped first, so one click leads to one OnChoose.
  Button->onClick.Clear();
  EarlierUi::OnClick(Button.Get(), this, [this] { OnChoose(); });
}

void UICustomItem::SetUp(const BikeModel& bike, int count) {
  entryId = bike.ID;
  kind = CUSTOM_TYPE::NONE;
  // The bike with ID 3 in a catalogue of 12 shows "3/12".
  EarlierUi::SetText(Id.Get(), std::to_string(bike.ID) + "/" + std::to_string(count));
  if (Thumb) {
    Thumb->sprite = bike.Thumb;
    Thumb->SetNativeSize();
    // Bike pictures are shrunk and shifted after taking their native size; the scale then applies
    // to that size.
    Thumb->transform().localPosition = kBikeThumbPosition;
    Thumb->transform().localScale = {kBikeThumbScale, kBikeThumbScale, 1};
  }
  EarlierUi::SetActive(Lock.Get(), !bike.Unlock);
}

void UICustomItem::SetUp(const CustomModel& custom, CUSTOM_TYPE type, int count, bool locked) {
  entryId = custom.ID;
  kind = type;
  // Paint rows leave the ID text untouched, since the tile's colour identifies them.
  if (type != CUSTOM_TYPE::COLOR) {
    EarlierUi::SetText(Id.Get(), std::to_string(custom.ID) + "/" + std::to_string(count));
  }
  EarlierUi::SetActive(Lock.Get(), locked);
  if (Thumb) {
    Thumb->sprite = custom.Thumb;
    Thumb->SetNativeSize();
    // A paint's tile shows the paint.
    if (type == CUSTOM_TYPE::COLOR) Thumb->color = custom.ColorCode;
  }
}

void UICustomItem::OnChoose() {
  if (list) list->OnChooseItem(entryId);
}

void UICustomItem::SetChooseUI(bool chosen) { EarlierUi::SetActive(Choose.Get(), chosen); }

}  // namespace Orvane
