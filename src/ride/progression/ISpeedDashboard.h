#pragma once

// The bike's own dashboard (speed text, speed and rev needles, rev bar), fed by the in-ride
// calculator each physics step. It sits on the bike's object.
class ISpeedDashboard {
 public:
  virtual ~ISpeedDashboard() = default;
  virtual void UpdateTxtSpeed(float speed) = 0;
  virtual void UpdateNeedleSpeed(float speed, float maxSpeed) = 0;
  virtual void UpdateNeedleRpm(float rpm, float maxRpm) = 0;
  virtual void UpdateSlideRpm(float rpm, float maxRpm) = 0;
};
