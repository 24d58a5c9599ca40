/*
 * Carries one bike's progress out of BikeData::SaveDataList and back in through
 * UpdateFromSaveData, which finds the bike by ID.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "core/data/CustomModelSave.h"

namespace Orvane {

// Saved state of one bike: ownership, upgrades, current looks and the looks unlocked on it.
struct BikeModelSave {
  // Left at 0 it matches no bike, since catalogue IDs start at 1.
  int32_t ID = 0;
  bool Unlock = false;
  int32_t Ads = 0;
  // Color, KeyChain and Decal get the bike's default on saving when nothing is chosen; loading
  // copies them as they are.
  int32_t Color = 0;
  std::string ColorHex;
  int32_t KeyChain = 0;
  int32_t Decal = 0;
  int32_t LvPower = 0;
  int32_t LvHandling = 0;
  int32_t LvBrake = 0;
  int32_t LvSpeed = 0;
  std::vector<CustomModelSave> listColor;
  std::vector<CustomModelSave> listDecal;
  std::vector<CustomModelSave> listKeychain;

  // The string keys, not the member names, fix the saved form.
  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    field("ID", self.ID);
    field("Unlock", self.Unlock);
    field("Ads", self.Ads);
    field("Color", self.Color);
    field("ColorHex", self.ColorHex);
    field("KeyChain", self.KeyChain);
    field("Decal", self.Decal);
    field("LvPower", self.LvPower);
    field("LvHandling", self.LvHandling);
    field("LvBrake", self.LvBrake);
    field("LvSpeed", self.LvSpeed);
    field("listColor", self.listColor);
    field("listDecal", self.listDecal);
    field("listKeychain", self.listKeychain);
  }
};

}  // namespace Orvane
