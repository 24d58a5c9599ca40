/*
 * Binds and paints one day card. BindParts has to come first, since SetUp writes only to parts
 * already found. SetUp marks the day as past, today or still to come, then shows either a currency
 * amount or a bike.
 */
#include "screens/DailyRewardItem.h"

#include <string>

#include "core/ui/Helpers.h"
#include "core/data/DataManager.h"
#include "core/ui/NumberHelper.h"
#include "core/ui/ScreenParts.h"

namespace Orvane {

void DailyRewardItem::BindParts(const ScreenParts& parts) {
  Name = parts.Get<engine::Text>("Name");
  TodayName = parts.Get<engine::Text>("Today/TodayName");
  Value = parts.Get<engine::Text>("Value");
  Thumb = parts.Get<engine::Image>("Thumb");
  Icon = parts.Get<engine::Image>("Icon");
  Tick = parts.Object("Tick");
  Today = parts.Object("Today");
  BikeInfo = parts.Object("BikeInfo");
  txtBikeName = parts.Get<engine::Text>("BikeInfo/txtBikeName");
  imgBikeThumb = parts.Get<engine::Image>("BikeInfo/imgBikeThumb");
  txtBikeClass = parts.Get<engine::Text>("BikeInfo/txtBikeClass");
  txtBikeSpeedBase = parts.Get<engine::Text>("BikeInfo/txtBikeSpeedBase");
  stars = AddStars(parts.Object("BikeInfo/stars"));
}

void DailyRewardItem::SetUp(const RewardModel& reward, int curDay) {
  Helpers::SetText(Name, std::to_string(reward.ID));
  Helpers::SetText(TodayName, std::to_string(reward.ID));
  // With curDay 3, cards 1 and 2 are ticked, card 3 is marked as today and later cards have
  // neither mark.
  Helpers::SetActive(Tick, reward.ID < curDay);
  Helpers::SetActive(Today, reward.ID == curDay);
  if (reward.Type == REWARD_TYPE::CASH || reward.Type == REWARD_TYPE::GOLD) {
    Helpers::SetActive(Thumb, true);
    Helpers::SetActive(Icon, true);
    Helpers::SetText(Value, NumberHelper::ConvertToString(reward.Value));
    if (Thumb) {
      Thumb->sprite = reward.Thumb;
      // The native size comes from the sprite, so the sprite has to be assigned first.
      Thumb->SetNativeSize();
    }
    Helpers::SetActive(BikeInfo, false);
  } else if (reward.Type == REWARD_TYPE::BIKE) {
    Helpers::SetActive(BikeInfo, true);
    Helpers::SetActive(Icon, false);
    ShowBike(reward);
  }
  if (Icon) {
    Icon->sprite = reward.Icon;
    Icon->SetNativeSize();
  }
  UpdateIconPosition(reward.Value);
}

void DailyRewardItem::ShowBike(const RewardModel& reward) {
  DataManager* manager = DataManager::Instance();
  const BikeModel* bike = manager ? manager->GetBike(reward.TargetID, 0) : nullptr;
  // Without a data manager or a matching bike, the bike texts, picture and stars stay as they
  // were.
  if (!bike) return;
  if (Thumb) {
    Thumb->sprite = bike->Thumb;
    Thumb->SetNativeSize();
    Thumb->transform().localScale = {0.6f, 0.6f, 0.6f};
  }
  Helpers::SetText(txtBikeName, bike->Name);
  Helpers::SetText(txtBikeClass, std::string(EnumName(bike->Class)));
  Helpers::SetText(txtBikeSpeedBase, std::to_string(bike->SpeedBase));
  if (stars) stars->SetStars(bike->Star);
}

Stars* DailyRewardItem::AddStars(engine::GameObject* row) {
  if (!row) return nullptr;
  auto* lit = row->AddComponent<Stars>();
  lit->starOn = "star";
  lit->starOff = "dot";
  // Each direct child with an Image becomes a star, in child order; other children are passed
  // over. Every call adds a new Stars component to the row.
  for (const auto& child : row->children()) {
    if (auto* image = child->GetComponent<engine::Image>()) lit->star.emplace_back(image);
  }
  return lit;
}

// The steps follow the digits of the raw amount, not the converted text: 5 gives -40, 50 gives
// -80, 500 gives -90 and 5000 gives -120.
float DailyRewardItem::IconX(int value) {
  if (value < 10) return -40;
  if (value < 100) return -80;
  if (value < 1000) return -90;
  return -120;
}

void DailyRewardItem::UpdateIconPosition(int value) {
  if (Icon) Icon->transform().localPosition = {IconX(value), 0, 0};
}

// Changes only the two marks, so a claim can be shown without a full SetUp; a later SetUp works
// them out from the day again.
void DailyRewardItem::SetClaimToday() {
  Helpers::SetActive(Today, false);
  Helpers::SetActive(Tick, true);
}

void DailyRewardItem::Refs(engine::RefVisitor& visit) {
  visit(Name);
  visit(TodayName);
  visit(Value);
  visit(Thumb);
  visit(Icon);
  visit(Tick);
  visit(Today);
  visit(BikeInfo);
  visit(txtBikeName);
  visit(imgBikeThumb);
  visit(txtBikeClass);
  visit(txtBikeSpeedBase);
  visit(stars);
}

}  // namespace Orvane
