/*
 * Lays out 2 * NumInRow + 2 cells in a ring, fills them from the reward list and runs a highlight
 * round them to a chosen index. InitGacha has to come before StartSpin, which does nothing while
 * there are no cells. An index means the same thing throughout: the cell, its place in the ring
 * and its reward.
 */
#include "screens/UILuckyBoard.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Orvane {

engine::Vec3 UILuckyBoard::CellPosition(int index, int n, float a, float h) {
  // With n = 4 and a = 100, left is -150: cells 0 to 3 run from x = -150 to 150 on top, 4 sits at
  // 150 in the middle row, 5 to 8 run back from 150 to -150 below, and 9 closes the ring at -150.
  const int half = n / 2;
  const float left = a * (0.5f - static_cast<float>(half));
  if (index < n) return {a * (static_cast<float>(index) + 0.5f - static_cast<float>(half)), h, 0};
  if (index == n) return {-left, 0, 0};
  if (index <= 2 * n) return {-left - a * static_cast<float>(index - n - 1), -h, 0};
  return {left, 0, 0};
}

void UILuckyBoard::InitGacha() {
  lstReward = rewards ? rewards->listItems : std::vector<RewardModel>{};
  if (!BoardItem || !BoardContent) return;
  if (auto* rect = BoardItem->GetComponent<engine::RectTransform>()) {
    itemWidth = rect->sizeDelta().x;
    itemHeight = rect->sizeDelta().y;
  }
  const float a = itemWidth + ItemSpace;
  const float h = itemHeight + ItemSpace;
  cells_.clear();
  const int count = 2 * NumInRow + 2;
  for (int i = 0; i < count; ++i) {
    engine::GameObject* cell = engine::GameObject::Instantiate(*BoardItem, BoardContent.Get());
    cell->SetActive(true);
    cell->transform().localPosition = CellPosition(i, NumInRow, a, h);
    // The list may be shorter than the ring; cells beyond it keep the template's own picture and
    // text.
    if (static_cast<size_t>(i) < lstReward.size()) SetBoardItem(lstReward[static_cast<size_t>(i)], *cell);
    cells_.emplace_back(cell);
  }
}

void UILuckyBoard::SetBoardItem(const RewardModel& reward, engine::GameObject& cell) {
  const auto& children = cell.children();
  if (children.size() > 2) {
    if (auto* text = children[2]->GetComponent<engine::Text>()) text->text = std::to_string(reward.Value);
  }
  if (children.size() > 1) {
    if (auto* image = children[1]->GetComponent<engine::Image>()) {
      image->sprite = reward.Thumb;
      // Follows the sprite assignment, because the native size is that of the current sprite.
      image->SetNativeSize();
    }
  }
}

void UILuckyBoard::SetFocus(bool isFocus, engine::GameObject& cell) {
  if (auto* image = cell.GetComponent<engine::Image>()) image->color = isFocus ? focusColor : normalColor;
}

void UILuckyBoard::StartSpin() {
  if (cells_.empty()) return;
  const int count = static_cast<int>(cells_.size());
  // Without randomReward the result is fixed at cell 1, or 0 when there is a single cell.
  gachaAward = randomReward ? random->Range(0, count) : 1 % count;
  StartRoutine(Run(gachaAward));
}

// result must lie between 0 and count - 1, or the loop would never end.
engine::Routine UILuckyBoard::Run(int result) {
  const int count = static_cast<int>(cells_.size());
  int position = 0;
  int laps = 0;
  while (laps < kLaps || position != result) {
    // A lap counts when cell 0 lights up. With 10 cells and result 1, cell 0 lights for the fourth
    // time on step 31, and the loop ends right after, at about 1.55 s; result 0 needs 40 steps.
    if (position == 0) ++laps;
    FocusOnly(position);
    position = (position + 1) % count;
    co_await engine::WaitForSecondsRealtime{kStepSeconds};
  }
  FocusOnly(result);
  // A result cell with no reward behind it ends the spin without raising the event.
  if (static_cast<size_t>(result) < lstReward.size()) OnSpinComplete.Raise(lstReward[static_cast<size_t>(result)]);
}

void UILuckyBoard::FocusOnly(int index) {
  for (size_t i = 0; i < cells_.size(); ++i) {
    // Repaints the whole ring on each step, so the previous cell needs no tracking; destroyed
    // cells are skipped.
    if (cells_[i]) SetFocus(static_cast<int>(i) == index, *cells_[i]);
  }
}

void UILuckyBoard::Refs(engine::RefVisitor& visit) {
  IGacha::Refs(visit);
  visit(BoardContent);
  visit(cells_);
}

}  // namespace Orvane
