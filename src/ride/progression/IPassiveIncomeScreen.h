#pragma once
#include <cstdint>

// The passive-income screen's texts, written while the income counts.
class IPassiveIncomeScreen {
 public:
  virtual ~IPassiveIncomeScreen() = default;
  // Time until the store is full, in UTC ticks (never negative).
  virtual void UpdateTextRemain(int64_t ticks) = 0;
  virtual void UpdateTextCash(int32_t cash) = 0;
  virtual void UpdateTextAdsCount() = 0;
};
