/*
 * Checks how a bike's chosen paint, decal, key chain and gloves reach its model, first in the
 * garage and then on the bike that is ridden. A look is stored on the bike's record; the managers
 * read it and change materials or child objects, and the tests inspect those. Objects that are
 * replaced are counted only after a frame has passed.
 */
#include <gtest/gtest.h>

#include <string>

#include "EconomyWorld.h"
#include "core/art/BikeArt.h"
#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "ride/progression/BikeCustomGaraInfo.h"
#include "ride/progression/GarageManager.h"
#include "ride/progression/IngameCustomManager.h"

namespace {

using engine::Color;
using engine::GameObject;

// Returns a reference into the renderer's own list, so a later repaint shows through it. A missing
// name throws, which fails the test with the name in the message instead of reading a wrong
// material.
const engine::Material& MaterialNamed(const GameObject& object, const std::string& name) {
  for (const engine::Material& material : object.GetComponent<engine::MeshRenderer>()->materials) {
    if (material.name == name) return material;
  }
  throw std::runtime_error("no material " + name);
}

// Compares with a small tolerance, as the channels are floats worked out from text or bytes.
void ExpectColor(const Color& actual, const Color& expected, const std::string& what) {
  EXPECT_NEAR(actual.r, expected.r, 1e-3) << what;
  EXPECT_NEAR(actual.g, expected.g, 1e-3) << what;
  EXPECT_NEAR(actual.b, expected.b, 1e-3) << what;
  EXPECT_NEAR(actual.a, expected.a, 1e-3) << what;
}

// A garage made by hand from a holder and a stand. The world is a member, so it exists before the
// constructor body creates objects in it.
class GarageManagerTest : public ::testing::Test {
 protected:
  GarageManagerTest() {
    auto* garageObject = GameObject::Create("Garage");
    holder = GameObject::Create("BikeHolder", garageObject);
    stand = GameObject::Create("BikePos", garageObject);
    // Off the origin, so that a bike left at the default place would be noticed.
    stand->transform().localPosition = {1, 0, 3};
    garage = garageObject->AddComponent<GarageManager>();
    garage->BikeHolder = holder;
    garage->BikePos = stand;
  }

  // Bike IDs start at 1 and the list at 0. An ID of 0 would wrap round to a huge index, so pass
  // real IDs only.
  Orvane::BikeModel& Bike(int id) { return world.Bikes()[static_cast<size_t>(id - 1)]; }
  GameObject& Body(GameObject& bike) { return *bike.FindChild("Body"); }
  // One short step, after which objects that were replaced are expected to be gone from their
  // parent.
  void EndFrame() { world.eng.Step(0.02f); }

  EconomyWorld world{Orvane::GameCatalogue::Default()};
  GameObject* holder = nullptr;
  GameObject* stand = nullptr;
  GarageManager* garage = nullptr;
};

TEST_F(GarageManagerTest, LoadBikePutsThePaintedGarageModelOnTheStand) {
  Bike(2).CurrentColorHex = "#00FF00";
  garage->LoadBike(2);
  GameObject* first = garage->bikeOnStand.Get();
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->parent(), holder);
  // The bike hangs under the holder but takes its place from the stand, hence the z of 3.
  EXPECT_FLOAT_EQ(first->transform().position().z, 3);
  EXPECT_FLOAT_EQ(first->transform().localScale.y, 0.7f);
  ExpectColor(MaterialNamed(Body(*first), "ShinyColor").color, {0, 1, 0}, "loaded paint");
  ExpectColor(MaterialNamed(Body(*first), "Frame").color, BikeArt::Bike().materials[1].color, "frame untouched");

  garage->LoadBike(3);
  EndFrame();
  // Loading another bike must replace the one on the stand, not add to it.
  EXPECT_EQ(holder->childCount(), 1u);
  EXPECT_NE(garage->bikeOnStand.Get(), first);
}

TEST_F(GarageManagerTest, ChangeColorTakesHtmlColoursAndIgnoresOtherText) {
  garage->LoadBike(1);
  GameObject& body = Body(*garage->bikeOnStand);
  // The rows build on each other: text that names no colour must leave the paint alone, so the
  // rows after "red" still expect red. In the first, 0x33, 0x66 and 0xCC are 51, 102 and 204 of
  // 255, or 0.2, 0.4 and 0.8.
  const std::pair<const char*, Color> cases[] = {
      {"#3366CC", {0.2f, 0.4f, 0.8f}}, {"red", {1, 0, 0}}, {"not a colour", {1, 0, 0}}, {"", {1, 0, 0}}};
  for (auto [text, expected] : cases) {
    garage->ChangeColor(text);
    ExpectColor(MaterialNamed(body, "ShinyColor").color, expected, text);
  }
}

TEST_F(GarageManagerTest, PaintingStopsAtTheFirstChildWithoutARenderer) {
  garage->LoadBike(1);
  GameObject& bike = *garage->bikeOnStand;
  // Placed ahead of the painted parts, so the walk over the children meets it first and ends
  // before it gets to the body.
  GameObject::Create("Bare", &bike)->SetSiblingIndex(0);
  // Kept as a copy; a reference would follow a repaint and the comparison would hold whatever
  // happened.
  const Color before = MaterialNamed(Body(bike), "ShinyColor").color;
  garage->ChangeColor("#FFFFFF");
  ExpectColor(MaterialNamed(Body(bike), "ShinyColor").color, before, "not painted");
}

TEST_F(GarageManagerTest, AllGarageBikesAreDressedInTheirCurrentLooks) {
  // Set before the bikes are loaded, because loading is what dresses them.
  Bike(2).CurrentColor = 4;
  Bike(2).CurrentDecal = 3;
  Bike(2).CurrentKeyChain = 2;
  garage->LoadAllBike();
  ASSERT_EQ(holder->childCount(), world.Bikes().size());
  GameObject& second = *holder->GetChild(1);
  EXPECT_FALSE(second.activeSelf());
  ExpectColor(MaterialNamed(Body(second), "ShinyColor").color, world.data->GetColor(4)->ColorCode, "paint 4");
  auto* info = second.GetComponent<BikeCustomGaraInfo>();
  EXPECT_TRUE(info->decal->activeSelf());
  EXPECT_EQ(info->decal->GetComponent<engine::MeshRenderer>()->materials.front().name,
            world.data->GetDecal(3)->Mat);
  EXPECT_EQ(info->keyChain->childCount(), 1u);

  garage->ShowBike(2);
  // Showing one bike must also hide the rest, so every child is checked; bike 2 is child 1.
  for (size_t i = 0; i < holder->childCount(); ++i) EXPECT_EQ(holder->GetChild(i)->activeSelf(), i == 1) << i;
}

TEST_F(GarageManagerTest, NoDecalHidesTheDecalButStillGivesItDecalOnesMaterial) {
  garage->LoadAllBike();
  auto* info = holder->GetChild(0)->GetComponent<BikeCustomGaraInfo>();
  garage->ChangeDecalCurBike(3);  // the player's current bike, 1
  EXPECT_TRUE(info->decal->activeSelf());
  // Decal 1 stands for no decal: the object is switched off, yet its material is still replaced.
  garage->ChangeDecalCurBike(1);
  EXPECT_FALSE(info->decal->activeSelf());
  EXPECT_EQ(info->decal->GetComponent<engine::MeshRenderer>()->materials.front().name,
            world.data->GetDecal(1)->Mat);
}

TEST_F(GarageManagerTest, TheKeyChainHolderIsEmptiedBeforeEachChange) {
  garage->LoadAllBike();
  GameObject& holderOfKeys = *holder->GetChild(0)->GetComponent<BikeCustomGaraInfo>()->keyChain;
  garage->ChangeKeyChainCurBike(2);
  // A frame passes between changes so that the old key chain has left the holder before the next
  // count.
  EndFrame();
  garage->ChangeKeyChainCurBike(3);
  EndFrame();
  ASSERT_EQ(holderOfKeys.childCount(), 1u);
  EXPECT_EQ(holderOfKeys.GetChild(0)->name(), world.data->GetKeyChain(3)->Source);
  // Key chain 1 means none, so the holder must end up empty.
  garage->ChangeKeyChainCurBike(1);
  EndFrame();
  EXPECT_EQ(holderOfKeys.childCount(), 0u);
}

TEST_F(GarageManagerTest, UpgradeEffectsPlayOnTheStandBike) {
  garage->LoadBike(1);
  auto* info = garage->bikeOnStand->GetComponent<BikeCustomGaraInfo>();
  garage->playParticelUpgrade();
  EXPECT_TRUE(info->ParticleSystemUpgrade->isPlaying());
  EXPECT_TRUE(info->ParticleSystemUpgrade2->isPlaying());
  EXPECT_TRUE(info->ParticleSystemUpgrade3->isPlaying());
}

// Wires the ride's customising component by hand to a freshly built bike model, with an empty
// holder for the key chain.
class IngameCustomManagerTest : public ::testing::Test {
 protected:
  IngameCustomManagerTest() {
    GameObject* root = GameObject::Create("RideBike");
    GameObject* art = BikeArt::Build(root);
    keyHolder = GameObject::Create("KeyChainPos", root);
    custom = root->AddComponent<IngameCustomManager>();
    custom->bikePart = {art};
    custom->glove = art->FindChild("Gloves");
    custom->keyChainPos = keyHolder;
    body = art->FindChild("Body");
  }

  Orvane::BikeModel& CurrentBike() { return *world.data->CurrentBike(); }

  EconomyWorld world{Orvane::GameCatalogue::Default()};
  IngameCustomManager* custom = nullptr;
  GameObject* keyHolder = nullptr;
  GameObject* body = nullptr;
};

TEST_F(IngameCustomManagerTest, PaintGoesToTheDiffuseColourOfThePaintMaterials) {
  // Unlike the garage, which keeps the old paint, text that cannot be read gives black here. The
  // first hex value splits into 200, 16 and 46.
  const std::pair<const char*, Color> cases[] = {{"#C8102E", {200 / 255.0f, 16 / 255.0f, 46 / 255.0f}},
                                                 {"cyan", {0, 1, 1}},
                                                 {"unreadable", Color::Black()}};
  for (auto [hex, expected] : cases) {
    CurrentBike().CurrentColorHex = hex;
    // The ID is the same for each row while the expected colour changes, so the paint must come
    // from the hex text on the bike's record.
    custom->SetColor(99);
    ExpectColor(MaterialNamed(*body, "ShinyColor").GetColor("_DiffuseColor"), expected, hex);
  }
  // Parts that do not take paint must not even gain an entry for that colour.
  EXPECT_FALSE(MaterialNamed(*body, "Frame").colors.contains("_DiffuseColor"));
}

TEST_F(IngameCustomManagerTest, KeyChainOneLeavesTheHolderEmpty) {
  custom->SetKeyChain(1);
  EXPECT_EQ(keyHolder->childCount(), 0u);
  custom->SetKeyChain(2);
  // The hanging object is read next, so the test stops here if there is none.
  ASSERT_EQ(keyHolder->childCount(), 1u);
  EXPECT_FLOAT_EQ(keyHolder->GetChild(0)->transform().localPosition.x, 0);
}

TEST_F(IngameCustomManagerTest, EveryHandTakesTheGlovesMaterial) {
  custom->SetGlove(3);
  const std::string mat = world.data->GetGlove(3)->Mat;
  for (const auto& hand : custom->glove->children()) {
    // The renderer sits on the first child of each hand, not on the hand itself.
    EXPECT_EQ(hand->GetChild(0)->GetComponent<engine::MeshRenderer>()->materials.front().name, mat);
  }
}

}  // namespace
