#pragma once

// The garage's orbit camera, moved to the view of a customisation state.
class IGarageCamera {
 public:
  virtual ~IGarageCamera() = default;
  virtual void ChangCamCus(int type) = 0;
};
