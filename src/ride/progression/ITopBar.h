#pragma once

// The menu's top bar, refreshed after a change of balances or of the player's level.
class ITopBar {
 public:
  virtual ~ITopBar() = default;
  virtual void UpdateCurrency() = 0;
  virtual void UpdatePlayerInfo() = 0;
};
