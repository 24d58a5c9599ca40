#pragma once
#include <string>

#include "core/pool/StaticInstance.h"
#include "engine/core/GameObject.h"
#include "ride/progression/ComponentInterfaceRef.h"
#include "ride/progression/IGarageCamera.h"

namespace Orvane {
struct BikeModel;
}

// The garage scene's bike stand: places the garage model of a bike on it and dresses the garage
// bikes with their paint, decal and key chain.
class GarageManager : public Orvane::StaticInstance<GarageManager> {
 public:
  // Puts the bike's garage model on the stand, painted with its current paint, its rider in the
  // player's gloves.
  void LoadBike(int bikeID);
  // Paints the bike on the stand; a string that is not an HTML colour changes nothing.
  void ChangeColor(const std::string& colorHex);
  // These dress the garage bike of `bike` (the player's current bike when null).
  void ChangeColorCurBike(int id, const Orvane::BikeModel* bike = nullptr);
  // Shows the decal unless id is 1 (no decal), and gives it the decal's material.
  void ChangeDecalCurBike(int id, const Orvane::BikeModel* bike = nullptr);
  // Empties the key-chain holder, then hangs a copy of the key chain's model there.
  void ChangeKeyChainCurBike(int id, const Orvane::BikeModel* bike = nullptr);
  void ResetToCurState(const Orvane::BikeModel& bike);
  // Puts the glove's material on the stand rider's hands.
  void ChangeGlove(int gloveId);
  // Shows the garage bike at index (from 1) and hides the others.
  void ShowBike(int index);
  void LoadAllBike();
  void ChangeCamGara(int type);
  void playParticelUpgrade();

  void Refs(engine::RefVisitor& visit) override;

  // Parent of the garage bikes, one child per bike in catalogue order.
  engine::Ref<engine::GameObject> BikeHolder;
  // The stand: position and rotation of the bike on show.
  engine::Ref<engine::GameObject> BikePos;
  // The bike model now on the stand.
  engine::Ref<engine::GameObject> bikeOnStand;
  ComponentInterfaceRef<IGarageCamera> camGara;
  // Materials whose names contain this take the paint.
  std::string matName = "ShinyColor";

 private:
  engine::GameObject* PlaceOnStand(const Orvane::BikeModel& bike);
  engine::GameObject* GarageBikeOf(const Orvane::BikeModel* bike) const;
};
