#pragma once
#include <cstdint>

#include "core/data/PlayerModelBase.h"

namespace Orvane {

// The player record: a new record is in the new-player state, stamped with the current time.
class PlayerModel : public PlayerModelBase {
 public:
  int32_t magnet = 0;
  int32_t nitro = 0;
  int32_t multiCoin = 0;
  int32_t trialCar = 0;
  int32_t version = 0;
  int32_t CoinFlip = 0;
  int32_t freeCoin = 0;

  PlayerModel();

  void ResetCustomData();
  // The daily-login reward can be shown: not yet claimed or handled today, and the cycle not done.
  bool ShowDaily() const;

  template <class Self, class Field>
  static void Fields(Self& self, Field&& field) {
    PlayerModelBase::Fields(self, field);
    field("magnet", self.magnet);
    field("nitro", self.nitro);
    field("multiCoin", self.multiCoin);
    field("trialCar", self.trialCar);
    field("version", self.version);
    field("CoinFlip", self.CoinFlip);
    field("freeCoin", self.freeCoin);
  }

 private:
  int32_t maxDaily = 6;
};

}  // namespace Orvane
