#pragma once

// What the in-ride calculator reads from the player's bike each physics step.
class ICalculatorBike {
 public:
  virtual ~ICalculatorBike() = default;
  virtual float CurrentSpeed() const = 0;
  virtual float TopSpeed() const = 0;
  virtual float CurrentRpm() const = 0;
  virtual float MaxRpm() const = 0;
  // The front wheel is up long enough to count as a wheelie.
  virtual bool FrontLifted() const = 0;
  // Negative lanes are left of the centre line, on the oncoming side.
  virtual int LaneIndex() const = 0;
  // Distance units along the road (+z); 1785 make a kilometre.
  virtual float ForwardPosition() const = 0;
};
