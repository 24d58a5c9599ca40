/*
 * Holds one bike as the catalogue file stores it, with authored data side by side with the
 * player's progress. Fields pairs the members with their JSON keys, and the reading and writing of
 * a catalogue both go through that list. BikeData copies the progress part, meaning Unlock, the
 * item flags and the Current and CurLv members, to and from BikeModelSave.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/CustomModelSave.h"
#include "core/data/GameEnums.h"

namespace Orvane {

// A bike of the catalogue: its authored stats, price and looks, and the player's state of it.
// Models and pictures are named by their asset names.
struct BikeModelBase {
  std::string Name;
  // Must equal the bike's place in listBike counted from 1, which CatalogueValidator::CheckBikes
  // tests; saves are matched by it.
  int32_t ID = 0;
  bool Unlock = false;
  // Loading a save changes just the Unlock flags in these three lists, finding entries by their
  // own ID.
  std::vector<CustomModelSave> color;
  std::vector<CustomModelSave> decal;
  std::vector<CustomModelSave> keychain;
  CURRENCY_TYPE UnlockType = CURRENCY_TYPE::FREE;
  int32_t Price = 0;
  std::string BikeGara;
  std::string BikeIngame;
  std::string Thumb;
  std::string Description;
  int32_t extraLive = 0;
  bool isNotUseDecal = false;
  // The three defaults replace the matching Current looks in a written save while those are 0 or
  // less.
  int32_t DefaultColor = 0;
  int32_t DefaultDecal = 0;
  int32_t DefaultKeychain = 0;
  // The initial 0 fails CheckBikes, which wants 1 to 12, so a catalogue has to supply the number.
  int32_t maxEngineGear = 0;
  int32_t MaxLvUpgrade = 0;
  int32_t PriceUpBase = 0;
  float PriceUpPerLvFactor = 0;
  int32_t PowerBase = 0;
  int32_t HandlingBase = 0;
  int32_t BrakeBase = 0;
  int32_t SpeedBase = 0;
  int32_t PowerUpPerLv = 0;
  int32_t HandlingUpPerLv = 0;
  int32_t BrakeUpPerLv = 0;
  int32_t SpeedUpPerLv = 0;
  bool isRequireUserLevel = false;
  int32_t UserLevelRequire = 0;
  bool UnlockByAds = false;
  int32_t PriceAds = 0;
  BIKE_CLASS Class = BIKE_CLASS::A;
  int32_t Star = 0;
  std::string CurrentColorHex;
  int32_t PriceColorBase = 0;
  // Cleared for the whole catalogue by BikeData::Reset, which leaves the other progress alone.
  int32_t CurrentAds = 0;
  int32_t CurrentColor = 0;
  int32_t CurrentKeyChain = 0;
  int32_t CurrentDecal = 0;
  // A fresh record starts at level 1, whereas BikeData::ForceData and a default BikeModelSave use
  // 0.
  int32_t CurLvPower = 1;
  int32_t CurLvHandling = 1;
  int32_t CurLvBrake = 1;
  int32_t CurLvSpeed = 1;

  // Self is deduced, so one list serves both a const bike being written and a mutable one being
  // read. A member left out here is neither read nor written through it.
  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("Name", self.Name);
    field("ID", self.ID);
    field("Unlock", self.Unlock);
    field("color", self.color);
    field("decal", self.decal);
    field("keychain", self.keychain);
    field("UnlockType", self.UnlockType);
    field("Price", self.Price);
    field("BikeGara", self.BikeGara);
    field("BikeIngame", self.BikeIngame);
    field("Thumb", self.Thumb);
    field("Description", self.Description);
    field("extraLive", self.extraLive);
    field("isNotUseDecal", self.isNotUseDecal);
    field("DefaultColor", self.DefaultColor);
    field("DefaultDecal", self.DefaultDecal);
    field("DefaultKeychain", self.DefaultKeychain);
    field("maxEngineGear", self.maxEngineGear);
    field("MaxLvUpgrade", self.MaxLvUpgrade);
    field("PriceUpBase", self.PriceUpBase);
    field("PriceUpPerLvFactor", self.PriceUpPerLvFactor);
    field("PowerBase", self.PowerBase);
    field("HandlingBase", self.HandlingBase);
    field("BrakeBase", self.BrakeBase);
    field("SpeedBase", self.SpeedBase);
    field("PowerUpPerLv", self.PowerUpPerLv);
    field("HandlingUpPerLv", self.HandlingUpPerLv);
    field("BrakeUpPerLv", self.BrakeUpPerLv);
    field("SpeedUpPerLv", self.SpeedUpPerLv);
    field("isRequireUserLevel", self.isRequireUserLevel);
    field("UserLevelRequire", self.UserLevelRequire);
    field("UnlockByAds", self.UnlockByAds);
    field("PriceAds", self.PriceAds);
    field("Class", self.Class);
    field("Star", self.Star);
    field("CurrentColorHex", self.CurrentColorHex);
    field("PriceColorBase", self.PriceColorBase);
    field("CurrentAds", self.CurrentAds);
    field("CurrentColor", self.CurrentColor);
    field("CurrentKeyChain", self.CurrentKeyChain);
    field("CurrentDecal", self.CurrentDecal);
    field("CurLvPower", self.CurLvPower);
    field("CurLvHandling", self.CurLvHandling);
    field("CurLvBrake", self.CurLvBrake);
    field("CurLvSpeed", self.CurLvSpeed);
  }
};

}  // namespace Orvane
