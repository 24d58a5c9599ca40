/*
 * Spawns pick-ups ahead of the bike in endless rides. SetUp fills Spawners and templates from the
 * scene, and the item type serves as the index into both. FixedUpdate counts time while the bike
 * is fast enough, then SpawnItem draws a type and a lane and takes the item from that type's pool.
 * ActiveSpawn returns the active items to their pools and opens or closes the spawning.
 */
#include "ride/endless/ELItemSpawnController.h"

#include <numeric>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "ride/BikeController.h"
#include "ride/BotSpawnController.h"
#include "ride/Const.h"
#include "ride/endless/ItemEndlessDespawner.h"
#include "ride/endless/ItemEndlessSpawner.h"
#include "ride/endless/LetterManager.h"
#include "ride/endless/TextItemEL.h"

namespace {

constexpr float kMinSpeed = 50;
constexpr float kPickUpHeight = 0.1f;

}  // namespace

void ELItemSpawnController::Refs(engine::RefVisitor& visit) {
  visit(ItemHolder);
  visit(SpawnerTrans);
  visit(templatesParent);
  visit(SpawnPos);
  visit(bike);
  visit(Spawners);
  visit(templates);
}

void ELItemSpawnController::Start() { SetUp(); }

void ELItemSpawnController::SetUp() {
  if (engine::GameObject* pools = SpawnerTrans.Get()) {
    for (size_t i = 0; i < pools->childCount(); ++i) {
      auto* pool = pools->GetChild(i)->GetComponent<ItemEndlessSpawner>();
      if (pool) pool->PoolHolder = ItemHolder;
      // A child without a pool still adds an empty entry, so the later indexes keep matching their
      // types.
      Spawners.emplace_back(pool);
    }
  }
  if (engine::GameObject* parent = templatesParent.Get()) {
    for (size_t i = 0; i < parent->childCount(); ++i) {
      engine::GameObject* model = parent->GetChild(i);
      model->SetActive(false);
      auto* despawner = model->GetComponent<ItemEndlessDespawner>();
      // Each template's despawner gets the pool of the same index, which is why the pools are
      // collected before the templates.
      if (despawner && i < Spawners.size() && Spawners[i]) {
        despawner->spawner = engine::Ref<Orvane::Spawner<ItemEndless>>(Spawners[i].Get());
      }
      templates.emplace_back(model->GetComponent<ItemEndless>());
    }
  }
}

void ELItemSpawnController::FixedUpdate() {
  BikeController* b = bike.Get();
  // Below the minimum speed the clock pauses but keeps its value, so a slow stretch delays the
  // next item without restarting the wait.
  if (!isPlay || !isEndless || !b || b->currentSpeed < kMinSpeed) return;
  curTime += engine::Time::deltaTime();
  if (curTime <= timeSpawn) return;
  // The next wait is fixed now, from the present speed; later speed changes do not alter it. As
  // timeSpawn starts at 0, the first item comes as soon as the clock runs.
  timeSpawn = timeSpawnWithSpeed.Evaluate(b->currentSpeed);
  SpawnItem();
  curTime = 0;
}

ELItemType ELItemSpawnController::Choice(const std::vector<Orvane::ItemEndlessModel>& items, int draw) {
  int running = 0;
  for (const Orvane::ItemEndlessModel& item : items) {
    // With weights 10 and 20, draws 0 to 10 give the first entry and 11 to 30 the second. Draw 0
    // thus gives the first entry one extra chance.
    running += item.SpawnRate;
    if (running >= draw) return item.Type;
  }
  return ELItemType::None;
}

ELItemType ELItemSpawnController::DrawType() const {
  int sum = std::accumulate(ItemData.ListItem.begin(), ItemData.ListItem.end(), 0,
                            [](int total, const Orvane::ItemEndlessModel& item) { return total + item.SpawnRate; });
  return Choice(ItemData.ListItem, engine::Random::Shared().Range(0, sum + 1));
}

void ELItemSpawnController::SpawnItem() {
  BikeController* b = bike.Get();
  ELItemType type = DrawType();
  if (!b || type == ELItemType::None) return;
  LetterManager* letters = LetterManager::Instance();
  int letter = -1;
  if (type == ELItemType::Text) {
    // A letter is placed only while no other is out and the word still has one to offer; otherwise
    // this turn places nothing.
    letter = letters && !letters->isSpawn ? letters->NextLetterIndex() : -1;
    if (letter < 0) return;
  }
  // The upper bound is exclusive, so the lane is 1 to 4.
  float x = BotSpawnController::GetXLane(engine::Random::Shared().Range(1, 5));
  ItemEndless* item = Spawn(type, {x, kPickUpHeight, b->GetPosition().z + Const::disSpawn});
  if (!item) return;
  item->bike = bike;
  if (auto* text = dynamic_cast<TextItemEL*>(item)) {
    // Marked only after the item was really placed; a failed spawn would otherwise block further
    // letters.
    letters->isSpawn = true;
    text->ShowLetter(letter);
  }
}

ItemEndless* ELItemSpawnController::Spawn(ELItemType type, const engine::Vec3& at) {
  size_t index = static_cast<size_t>(type);
  if (index >= Spawners.size() || index >= templates.size() || !Spawners[index] || !templates[index]) return nullptr;
  if (SpawnPos) SpawnPos->transform().SetPosition(at);
  return Spawners[index]->Spawn(templates[index].Get(), at);
}

void ELItemSpawnController::ActiveSpawn(bool active) {
  if (engine::GameObject* holder = ItemHolder.Get()) {
    // The active items are gathered first, so returning them cannot disturb the walk over the
    // holder's children.
    std::vector<ItemEndless*> live;
    for (size_t i = 0; i < holder->childCount(); ++i) {
      engine::GameObject* child = holder->GetChild(i);
      auto* item = child->activeSelf() ? child->GetComponent<ItemEndless>() : nullptr;
      if (item) live.push_back(item);
    }
    for (ItemEndless* item : live) item->ReturnToPool();
  }
  isEndless = active;
  if (!active) return;
  // The word is picked after the road is cleared, so letters of the previous word are no longer on
  // it.
  if (LetterManager* letters = LetterManager::Instance()) letters->PickWord();
}
