#pragma once

// The garage views the orbit camera flies to.
enum class CUSTOM_STATE { Bike = 0, Upgrade = 1 };

// The garage's orbit camera, moved to the view of a customisation state.
class IGarageCamera {
 public:
  virtual ~IGarageCamera() = default;
  virtual void ChangCamCus(int type) = 0;
};
