#pragma once
#include <cstdint>

#include "core/data/GameEnums.h"
#include "core/pool/StaticInstance.h"
#include "ride/progression/ComponentInterfaceRef.h"
#include "ride/progression/ITopBar.h"

// The player's three balances: cash (shown as gold coins), gold (shown as gems) and ad skips.
// ChangeCur is the one way they change.
class CurrencyManager : public Orvane::StaticInstance<CurrencyManager> {
 public:

  // Adds num (negative for a payment) to the balance of type; positive cash also counts toward
  // totalCashCollected. Balances never wrap, and a payment never takes one below zero. Other types
  // change nothing. The top bar refreshes while the garage is loaded; saves when asked.
  void ChangeCur(CURRENCY_TYPE type, int32_t num, bool save);
  // ChangeCur of the live manager; without one the change is lost and logged.
  static void ChangeLive(CURRENCY_TYPE type, int32_t num, bool save);
  // The balance of type covers num (other types hold 0).
  bool CheckCur(CURRENCY_TYPE type, int32_t num) const;

  void SetTopBar(ITopBar* bar) { topBar = bar; }
  ComponentInterfaceRef<ITopBar> topBar;
  void Refs(engine::RefVisitor& visit) override { visit(topBar); }
};
