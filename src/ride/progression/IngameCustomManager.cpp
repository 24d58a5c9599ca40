/*
 * Applies the player's saved looks to the ride's bike and rider. The setters take their choice
 * from DataManager, have BikeLooks or BikePaint turn it into a model, material or colour, and put
 * that on the scene objects. They don't depend on one another's order, and missing data or an
 * unknown item leaves the object as it was.
 */
#include "ride/progression/IngameCustomManager.h"

#include "core/data/DataManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/HtmlColor.h"
#include "ride/progression/BikeLooks.h"
#include "ride/progression/BikePaint.h"

namespace {
constexpr int kNoKeyChain = 1;
}

void IngameCustomManager::SetColor(int /*id*/) {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  const Orvane::BikeModel* bike = data ? data->CurrentBike() : nullptr;
  if (!bike) return;
  const engine::Color paint = engine::HtmlColor::Parse(bike->CurrentColorHex).value_or(engine::Color::Black());
  for (const auto& part : bikePart) {
    if (part) BikePaint::PaintChildrenInput(*part, matName, kPaintProperty, paint);
  }
}

// Nothing empties the holder first, so a second call would hang another copy beside the first.
void IngameCustomManager::SetKeyChain(int id) {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  if (id == kNoKeyChain || !data || !keyChainPos) return;
  const Orvane::CustomModel* keyChain = data->GetKeyChain(id);
  const engine::GameObject* model = keyChain ? BikeLooks::Current().KeyChainModel(*keyChain) : nullptr;
  if (!model) return;
  engine::GameObject* copy = engine::GameObject::Instantiate(*model, keyChainPos.Get());
  // Zero local position and rotation align the copy with the holder, whatever offset the model
  // carries.
  copy->transform().localPosition = {};
  copy->transform().localRotation = {};
}

void IngameCustomManager::SetGlove(int id) {
  Orvane::DataManager* data = Orvane::DataManager::Instance();
  const Orvane::CustomModel* item = data ? data->GetGlove(id) : nullptr;
  if (!item || !glove) return;
  BikePaint::DressGloves(*glove, BikeLooks::Current().ItemMaterial(*item));
}

void IngameCustomManager::Refs(engine::RefVisitor& visit) {
  visit(keyChainPos);
  visit(glove);
  visit(bikePart);
}
