#pragma once

// The ride controller's operations the calculator's end checks call.
class ICalculatorRideFlow {
 public:
  virtual ~ICalculatorRideFlow() = default;
  virtual void OnPause() = 0;
  virtual void CompleteLevel() = 0;
  virtual void FailLevel() = 0;
};
