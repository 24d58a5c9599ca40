/*
 * Binds the pieces of a spin card and makes them match one RewardModel. InitData hides the
 * backgrounds and the amount, then shows just those that the reward type uses. BindParts has to
 * run first, since InitData skips parts that are not bound.
 */
#include "screens/SpinItem.h"

#include <string>

#include "core/data/DataManager.h"
#include "core/ui/ScreenParts.h"

namespace Orvane {

namespace {

// Switches the whole game object of a part; a null part is skipped, so a layout may lack it.
void SetActive(engine::Component* part, bool active) {
  if (part) part->gameObject()->SetActive(active);
}

}  // namespace

void SpinItem::BindParts(const ScreenParts& parts) {
  bgCoin = parts.Get<engine::Image>("bgCoin");
  bgCash = parts.Get<engine::Image>("bgCash");
  bgBike = parts.Get<engine::Image>("bgBike");
  thumb = parts.Get<engine::Image>("bgBike/thumb");
  rewardValue = parts.Object("rewardValue");
  icon = parts.Get<engine::Image>("icon");
  txtValue = parts.Get<engine::Text>("rewardValue/txtValue");
}

void SpinItem::InitData(const RewardModel& data) {
  rewardData = data;
  if (icon) icon->sprite = data.Icon;
  // Hidden first because the card may have shown another type before; a type without its own case
  // keeps only the icon.
  SetActive(bgBike.Get(), false);
  SetActive(bgCoin.Get(), false);
  SetActive(bgCash.Get(), false);
  if (rewardValue) rewardValue->SetActive(false);
  DataManager* manager = DataManager::Instance();
  switch (data.Type) {
    case REWARD_TYPE::CASH:
    case REWARD_TYPE::GOLD:
      SetActive(data.Type == REWARD_TYPE::CASH ? bgCoin.Get() : bgCash.Get(), true);
      if (rewardValue) rewardValue->SetActive(true);
      if (txtValue) txtValue->text = std::to_string(data.Value);
      break;
    case REWARD_TYPE::BIKE: {
      SetActive(bgBike.Get(), true);
      // Without a manager or a matching bike, thumb keeps the sprite it had.
      const BikeModel* bike = manager ? manager->GetBike(data.TargetID, 0) : nullptr;
      if (thumb && bike) thumb->sprite = bike->Thumb;
      if (txtValue) txtValue->text.clear();
      break;
    }
    case REWARD_TYPE::GLOVE: {
      // Gloves share the bike background because thumb sits beneath it, at "bgBike/thumb".
      SetActive(bgBike.Get(), true);
      const CustomModel* glove = manager ? manager->GetGlove(data.TargetID) : nullptr;
      if (thumb && glove) {
        thumb->sprite = glove->Thumb;
        thumb->SetNativeSize();
      }
      if (txtValue) txtValue->text.clear();
      break;
    }
    default:
      break;
  }
}

void SpinItem::Refs(engine::RefVisitor& visit) {
  visit(bgCoin);
  visit(bgCash);
  visit(bgBike);
  visit(thumb);
  visit(rewardValue);
  visit(icon);
  visit(txtValue);
}

}  // namespace Orvane
