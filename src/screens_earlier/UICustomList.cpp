/*
 * Builds, refreshes and marks the rows of a garage list, leaving the catalogue to subclasses
 * through EntryCount and SetUpRow. SpawnItem creates the rows once and later calls go to
 * UpdateUIList. Rows pair with entries by child order when filled, but by entryId when searched or
 * marked.
 */
#include "screens_earlier/UICustomList.h"

#include "core/data/DataManager.h"
#include "core/ui/ScrollViewFocus.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "screens_earlier/UICustomItem.h"

namespace Orvane {

namespace {
constexpr float kFocusDelay = 0.1f;
constexpr float kFocusSpeed = 3;
}  // namespace

DataManager* UICustomList::Data() { return DataManager::Instance(); }

void UICustomList::Refs(engine::RefVisitor& visit) {
  visit(ItemHolder);
  visit(ItemPrefab);
  visit(scrollView);
  visit(garage);
}

std::vector<UICustomItem*> UICustomList::Rows() const {
  std::vector<UICustomItem*> rows;
  if (!ItemHolder) return rows;
  for (size_t i = 0; i < ItemHolder->childCount(); ++i) {
    if (auto* row = ItemHolder->GetChild(i)->GetComponent<UICustomItem>()) rows.push_back(row);
  }
  return rows;
}

UICustomItem* UICustomList::RowOf(int id) const {
  for (UICustomItem* row : Rows()) {
    if (row->entryId == id) return row;
  }
  return nullptr;
}

// Children already under the holder mean the list was built, so they are refreshed and no further
// rows are made.
void UICustomList::SpawnItem() {
  if (!ItemHolder || !ItemPrefab) return;
  if (ItemHolder->childCount() > 0) {
    UpdateUIList();
    return;
  }
  const size_t count = EntryCount();
  for (size_t i = 0; i < count; ++i) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*ItemPrefab, ItemHolder.Get());
    copy->SetName(ItemPrefab->name() + std::to_string(i + 1));
    copy->SetActive(true);
    UICustomItem* row = copy->GetComponent<UICustomItem>();
    if (!row) continue;
    // Set before SetUpRow; the row's clicks reach OnChooseItem through this reference.
    row->list = this;
    SetUpRow(*row, i);
  }
}

void UICustomList::UpdateUIList() {
  std::vector<UICustomItem*> rows = Rows();
  const size_t count = EntryCount();
  // Stops at the shorter of the two: surplus rows keep their old content, and entries beyond the
  // rows get none.
  for (size_t i = 0; i < rows.size() && i < count; ++i) SetUpRow(*rows[i], i);
}

void UICustomList::MarkChosen(int id) {
  chooseId = id;
  UICustomItem* chosen = nullptr;
  for (UICustomItem* row : Rows()) {
    row->SetChooseUI(row->entryId == id);
    if (row->entryId == id) chosen = row;
  }
  // The mark and chooseId are already set here; an inactive list only goes without the scrolling.
  if (!chosen || !scrollView || !gameObject()->activeInHierarchy()) return;
  // Ends the previous scroll, so two quick choices do not pull the view towards different rows.
  focus_.Stop();
  focus_ = StartRoutine(FocusLater(engine::Ref<engine::GameObject>(chosen->gameObject())));
}

engine::Routine UICustomList::FocusLater(engine::Ref<engine::GameObject> row) {
  co_await engine::WaitForSeconds(kFocusDelay);
  // Checked again after the wait, as the row or the view may have gone meanwhile.
  if (row && scrollView) co_await ScrollViewFocus::FocusOnItemCoroutine(scrollView, row, kFocusSpeed);
}

}  // namespace Orvane
