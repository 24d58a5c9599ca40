/*
 * Describes one customisation item as plain data, with its price, its unlock rules and the
 * player's progress towards it, and offers its members by name to a visitor.
 */
#pragma once
#include <cstdint>
#include <string>

#include "core/data/GameEnums.h"
#include "engine/math/Color.h"

namespace Orvane {

// One customisation item: a paint colour, decal, glove or key chain. Pictures, materials and
// models are named by their asset names.
struct CustomModel {
  int32_t ID = 0;
  // CustomData::UpdateFromSaveData overwrites this from the save, so a value set in the catalogue
  // does not survive a restore.
  bool Unlock = false;
  int32_t Price = 0;
  CURRENCY_TYPE UnlockType = CURRENCY_TYPE::FREE;
  std::string Name;
  std::string Description;
  std::string Mat;
  CUSTOM_TYPE Type = CUSTOM_TYPE::NONE;
  std::string Source;
  std::string Thumb;
  engine::Color ColorCode{0, 0, 0, 0};
  bool UnlockByAds = false;
  int32_t PriceAds = 0;
  // Progress, unlike PriceAds beside it; CustomData::Reset puts it and CurrentCard back to 0.
  int32_t CurrentAds = 0;
  bool UnlockByCard = false;
  int32_t CardId = 0;
  int32_t PriceCard = 0;
  bool FreeSpinCustom = false;
  int32_t CurrentCard = 0;
  int32_t TargetID = 0;
  REWARD_TYPE TargetType = REWARD_TYPE::NONE;

  // Self is deduced, so one function serves a const item being read and a mutable one being
  // filled. A new member reaches the visitor only when it gets a line here.
  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ID", self.ID);
    field("Unlock", self.Unlock);
    field("Price", self.Price);
    field("UnlockType", self.UnlockType);
    field("Name", self.Name);
    field("Description", self.Description);
    field("Mat", self.Mat);
    field("Type", self.Type);
    field("Source", self.Source);
    field("Thumb", self.Thumb);
    field("ColorCode", self.ColorCode);
    field("UnlockByAds", self.UnlockByAds);
    field("PriceAds", self.PriceAds);
    field("CurrentAds", self.CurrentAds);
    field("UnlockByCard", self.UnlockByCard);
    field("CardId", self.CardId);
    field("PriceCard", self.PriceCard);
    field("FreeSpinCustom", self.FreeSpinCustom);
    field("CurrentCard", self.CurrentCard);
    field("TargetID", self.TargetID);
    field("TargetType", self.TargetType);
  }
};

}  // namespace Orvane
