/*
 * Places copies of the garage models and changes their looks, without writing any choice back to
 * the player's data. LoadBike puts a single bike on the stand and keeps it in bikeOnStand, while
 * LoadAllBike fills BikeHolder with a hidden copy of each catalogue bike for ShowBike to reveal.
 * The CurBike methods find their target through GarageBikeOf, which treats a bike's ID minus one
 * as its child position, so they depend on the order in which LoadAllBike places the copies.
 */
#include "ride/progression/GarageManager.h"

#include "core/data/DataManager.h"
#include "engine/ui/HtmlColor.h"
#include "engine/render/MeshRenderer.h"
#include "ride/progression/BikeCustomGaraInfo.h"
#include "ride/progression/BikeLooks.h"
#include "ride/progression/BikePaint.h"

namespace {
constexpr float kGarageScale = 0.7f;
// ChangeDecalCurBike hides the decal object for this ID.
constexpr int kNoDecal = 1;
}  // namespace

// A bike without a garage model gets an empty stand-in, so that the holder's children stay in
// catalogue order.
engine::GameObject* GarageManager::PlaceOnStand(const Orvane::BikeModel& bike) {
  if (!BikeHolder) return nullptr;
  const engine::GameObject* model = BikeLooks::Current().GarageModel(bike);
  engine::GameObject* copy = model ? engine::GameObject::Instantiate(*model, BikeHolder.Get())
                                   : engine::GameObject::Create(bike.Name, BikeHolder.Get());
  // The copy stays a child of BikeHolder and takes only its position and rotation from BikePos.
  if (BikePos) {
    copy->transform().SetPosition(BikePos->transform().position());
    copy->transform().SetRotation(BikePos->transform().rotation());
  }
  copy->transform().localScale = {kGarageScale, kGarageScale, kGarageScale};
  return copy;
}

void GarageManager::LoadBike(int bikeID) {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  Orvane::BikeModel* bike = data ? data->GetBike(bikeID) : nullptr;
  // Checked before anything is destroyed, so an unknown ID leaves the present bike on the stand.
  if (!bike) return;
  if (bikeOnStand) engine::GameObject::Destroy(bikeOnStand.Get());
  // Must come before the colour and the gloves, which both act on bikeOnStand.
  bikeOnStand = PlaceOnStand(*bike);
  ChangeColor(bike->CurrentColorHex);
  ChangeGlove(data->playerModel().currentGlove);
}

void GarageManager::ChangeGlove(int gloveId) {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  const Orvane::CustomModel* glove = data ? data->GetGlove(gloveId) : nullptr;
  engine::GameObject* hands = bikeOnStand ? bikeOnStand->FindChild("Gloves") : nullptr;
  if (glove && hands) BikePaint::DressGloves(*hands, BikeLooks::Current().ItemMaterial(*glove));
}

void GarageManager::ChangeColor(const std::string& colorHex) {
  std::optional<engine::Color> color = engine::HtmlColor::Parse(colorHex);
  // A colour string that does not parse leaves the paint as it was.
  if (color && bikeOnStand) BikePaint::PaintChildren(*bikeOnStand, matName, *color);
}

engine::GameObject* GarageManager::GarageBikeOf(const Orvane::BikeModel* bike) const {
  const Orvane::DataManager* data = Orvane::DataManager::Instance();
  if (!BikeHolder || (!bike && !data)) return nullptr;
  // IDs count from 1: bike 3 is child 2, and ID 0 becomes -1, which the next line rejects. A null
  // bike means the player's current one.
  const int index = (bike ? bike->ID : data->playerModel().currentBike) - 1;
  if (index < 0 || static_cast<size_t>(index) >= BikeHolder->childCount()) return nullptr;
  return BikeHolder->GetChild(static_cast<size_t>(index));
}

void GarageManager::ChangeColorCurBike(int id, const Orvane::BikeModel* bike) {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  engine::GameObject* garageBike = GarageBikeOf(bike);
  const Orvane::CustomModel* paint = data ? data->GetColor(id) : nullptr;
  if (garageBike && paint) BikePaint::PaintChildren(*garageBike, matName, paint->ColorCode);
}

void GarageManager::ChangeDecalCurBike(int id, const Orvane::BikeModel* bike) {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  engine::GameObject* garageBike = GarageBikeOf(bike);
  auto* info = garageBike ? garageBike->GetComponent<BikeCustomGaraInfo>() : nullptr;
  if (!info || !info->decal) return;
  // Set before the decal is looked up, so an unknown ID other than kNoDecal shows the object with
  // its former material.
  info->decal->SetActive(id != kNoDecal);
  const Orvane::CustomModel* decal = data ? data->GetDecal(id) : nullptr;
  auto* renderer = info->decal->GetComponent<engine::MeshRenderer>();
  // Replaces the whole material list with this single one.
  if (decal && renderer) renderer->materials = {BikeLooks::Current().ItemMaterial(*decal)};
}

void GarageManager::ChangeKeyChainCurBike(int id, const Orvane::BikeModel* bike) {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  engine::GameObject* garageBike = GarageBikeOf(bike);
  auto* info = garageBike ? garageBike->GetComponent<BikeCustomGaraInfo>() : nullptr;
  if (!info || !info->keyChain) return;
  // The old key chain goes before the new one is looked up, so an ID without a model takes it off
  // with no replacement.
  for (const auto& hung : info->keyChain->children()) engine::GameObject::Destroy(hung.get());
  const Orvane::CustomModel* keyChain = data ? data->GetKeyChain(id) : nullptr;
  const engine::GameObject* model = keyChain ? BikeLooks::Current().KeyChainModel(*keyChain) : nullptr;
  if (model) engine::GameObject::Instantiate(*model, info->keyChain.Get());
}

void GarageManager::ResetToCurState(const Orvane::BikeModel& bike) {
  // Passing the bike makes each call target that bike's own copy; with null they would all fall
  // back to the current bike. This also undoes looks that were only tried on.
  ChangeColorCurBike(bike.CurrentColor, &bike);
  ChangeDecalCurBike(bike.CurrentDecal, &bike);
  ChangeKeyChainCurBike(bike.CurrentKeyChain, &bike);
}

void GarageManager::ShowBike(int index) {
  if (!BikeHolder) return;
  for (size_t i = 0; i < BikeHolder->childCount(); ++i) {
    // The index counts from 1 like the IDs: 2 activates child 1 and hides the others, while 0 or a
    // number past the end hides them all.
    BikeHolder->GetChild(i)->SetActive(static_cast<int>(i) == index - 1);
  }
}

void GarageManager::LoadAllBike() {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  std::vector<Orvane::BikeModel>* bikes = data ? data->GetBikeList() : nullptr;
  if (!bikes) return;
  for (const Orvane::BikeModel& bike : *bikes) {
    engine::GameObject* garageBike = PlaceOnStand(bike);
    // PlaceOnStand gives null only when BikeHolder is missing, so no later bike could be placed
    // either.
    if (!garageBike) return;
    garageBike->SetActive(false);
    // Finds the copy by ID, so the copy must already hang under BikeHolder. The positions agree
    // when the holder was empty at the start and the list runs through IDs 1, 2, 3 in order; a
    // child left there by LoadBike would shift them.
    ResetToCurState(bike);
  }
}

void GarageManager::ChangeCamGara(int type) {
  if (camGara) camGara->ChangCamCus(type);
}

void GarageManager::playParticelUpgrade() {
  auto* info = bikeOnStand ? bikeOnStand->GetComponent<BikeCustomGaraInfo>() : nullptr;
  if (info) info->playParticelUpgrade();
}

void GarageManager::Refs(engine::RefVisitor& visit) {
  visit(BikeHolder);
  visit(BikePos);
  visit(bikeOnStand);
  visit(camGara);
}
