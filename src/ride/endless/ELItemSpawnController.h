#pragma once
#include <vector>

#include "core/data/ItemEndlessData.h"
#include "core/pool/StaticInstance.h"
#include "ride/AnimationCurve.h"

class BikeController;
class ItemEndless;
class ItemEndlessSpawner;

// Places endless pick-ups on the road ahead of the bike: one pool per kind, the kind drawn by the
// catalogue's weights, spaced in time by the bike's speed. It runs only while both its play and
// its endless flags are set. The children of SpawnerTrans carry the pools and those of
// templatesParent the templates, both in ELItemType order.
class ELItemSpawnController : public Orvane::StaticInstance<ELItemSpawnController> {
 public:
  Orvane::ItemEndlessData ItemData;
  engine::Ref<engine::GameObject> ItemHolder;
  engine::Ref<engine::GameObject> SpawnerTrans;
  engine::Ref<engine::GameObject> templatesParent;
  engine::Ref<engine::GameObject> SpawnPos;
  float timeSpawn = 0;
  float curTime = 0;
  bool isPlay = false;
  bool isEndless = false;
  AnimationCurve timeSpawnWithSpeed;
  engine::Ref<BikeController> bike;
  std::vector<engine::Ref<ItemEndlessSpawner>> Spawners;
  std::vector<engine::Ref<ItemEndless>> templates;

  void Start() override;
  void FixedUpdate() override;
  void Refs(engine::RefVisitor& visit) override;

  void SetPlayState(bool playing) { isPlay = playing; }
  // Clears the road of pick-ups and switches the endless spawning; switching it on picks a word.
  void ActiveSpawn(bool active);
  // Places one pick-up of the drawn kind 300 ahead of the bike on a random lane.
  void SpawnItem();
  // The kind the weights give for a draw in 0..(sum of the weights): the first entry whose running
  // total reaches it; None for an empty list.
  static ELItemType Choice(const std::vector<Orvane::ItemEndlessModel>& items, int draw);
  ELItemType DrawType() const;

 private:
  void SetUp();
  ItemEndless* Spawn(ELItemType type, const engine::Vec3& at);
};
