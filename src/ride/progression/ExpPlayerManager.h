#pragma once
#include <cstdint>

#include "core/pool/StaticInstance.h"
#include "ride/progression/ComponentInterfaceRef.h"
#include "ride/progression/ITopBar.h"

namespace Orvane {
struct ExpLevelModel;
class PLayerExpData;
}  // namespace Orvane

// Adds experience, derives the player level from the level table and opens the modes, maps and
// times of day whose unlock rule is a player level.
class ExpPlayerManager : public Orvane::StaticInstance<ExpPlayerManager> {
 public:

  void PlusExp(int32_t exp);
  // The level never goes down: a new player starts at level 1 with experience that the table
  // puts at level 0.
  void UpdateExpLv();
  // The table entry before the first whose BaseExp is at least exp (0 at the first entry); the
  // last entry's level beyond the table.
  int32_t LvWithExp(int32_t exp) const;
  const Orvane::ExpLevelModel* GetLevel(int32_t id) const;
  int32_t CurrentBaseExpLv() const;
  int32_t BaseExpLv(int32_t exp) const;
  // Progress toward the next level, 0..1.
  float CurExpFill() const;
  // The progress that exp makes from the table entry of level toward the next one, 0..1.
  float ExpFill(int32_t exp, int32_t level) const;
  void CheckUnlockAFterExp();
  void CheckUnlockEndless();
  void CheckUnlockMode();
  void OnPlayerLevelUp();

  void SetTopBar(ITopBar* bar) { topBar = bar; }

  // The level table; the data manager's catalogue table when unset.
  const Orvane::PLayerExpData* expData = nullptr;
  ComponentInterfaceRef<ITopBar> topBar;
  void Refs(engine::RefVisitor& visit) override { visit(topBar); }
  int32_t baseExpLv1 = 100;
  int32_t ExpEachLv = 25;

 private:
  const Orvane::PLayerExpData* Table() const;
};
