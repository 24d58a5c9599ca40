/*
 * Fills one wheel sector from a reward; either widget may be missing, and without the value text
 * the colouring is skipped too.
 */
#include "screens_earlier/UISpinItem.h"

#include <string>

namespace Orvane {

void UISpinItem::Setup(const RewardModel& reward) {
  if (Thumb) Thumb->sprite = reward.Icon;
  if (!Value) return;
  Value->text = std::to_string(reward.Value);
  Value->color = reward.ID % 2 == 0 ? engine::Color::White() : engine::Color::Black();
}

void UISpinItem::Refs(engine::RefVisitor& visit) {
  visit(Thumb);
  visit(Value);
}

}  // namespace Orvane
