/*
 * Fills the bike's figures from the player's current bike and its upgrades, keeping the old ones
 * when there is none.
 */
#include "ride/BikeControllerData.h"

#include "core/data/DataManager.h"
#include "ride/progression/UpgradeBikeManager.h"

void BikeControllerData::SetData() {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  const Orvane::BikeModel* bike = data ? data->CurrentBike() : nullptr;
  if (!bike) return;
  maxSpeed = static_cast<float>(UpgradeBikeManager::CurBikeFactor(*bike, UPGRADE_TYPE::MaxSpeed));
  braking = static_cast<float>(UpgradeBikeManager::CurBikeFactor(*bike, UPGRADE_TYPE::Brake));
  // A handling factor of 100 becomes 100 * 0.5 + 150 = 200.
  handling = static_cast<float>(UpgradeBikeManager::CurBikeFactor(*bike, UPGRADE_TYPE::Handling)) * 0.5f + 150;
  acceleration = static_cast<float>(UpgradeBikeManager::CurBikeFactor(*bike, UPGRADE_TYPE::Power));
  maxEngineGear = bike->maxEngineGear;
}
