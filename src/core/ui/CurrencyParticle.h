#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vec3.h"

namespace Orvane {

// The particle flight of a currency gain: particles fly from a start point to an end point.
// This holds the flight being shown, for whatever draws it.
class CurrencyParticle : public engine::ComponentOf<CurrencyParticle> {
 public:
  struct Flight {
    engine::Vec3 start;
    engine::Vec3 end;
    bool lookAtTarget = false;
    int count = 0;
  };

  void Emit(engine::Vec3 start, engine::Vec3 end, bool lookAtTarget, int count) {
    flight_ = {start, end, lookAtTarget, count};
  }
  const Flight& flight() const { return flight_; }

 private:
  Flight flight_;
};

}  // namespace Orvane
