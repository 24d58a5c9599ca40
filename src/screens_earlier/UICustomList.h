#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"
#include "engine/ui/ScrollRect.h"

namespace Orvane {

class DataManager;
class UICustomItem;
class UIGarage;

// An earlier garage list: one row per catalogue entry, made from ItemPrefab under ItemHolder the
// first time and set up again on every later call. Rows are found by their entry's ID.
class UICustomList : public engine::Component {
 public:
  engine::Ref<engine::GameObject> ItemHolder;
  engine::Ref<engine::GameObject> ItemPrefab;
  engine::Ref<engine::ScrollRect> scrollView;
  engine::Ref<UIGarage> garage;
  // The ID of the entry chosen last.
  int chooseId = 0;

  // Makes the rows, or refreshes them when they exist.
  virtual void SpawnItem();
  virtual void UpdateUIList();
  virtual void OnChooseItem(int id) = 0;

  // The row of the entry with this ID, or null.
  UICustomItem* RowOf(int id) const;
  std::vector<UICustomItem*> Rows() const;

  void Refs(engine::RefVisitor& visit) override;

 protected:
  // The number of catalogue entries, read afresh.
  virtual size_t EntryCount() = 0;
  virtual void SetUpRow(UICustomItem& row, size_t index) = 0;
  // chooseId = id, the chosen mark on its row alone, and the list scrolls to that row.
  void MarkChosen(int id);
  static DataManager* Data();

 private:
  engine::Routine FocusLater(engine::Ref<engine::GameObject> row);
  engine::RoutineHandle focus_;
};

}  // namespace Orvane
