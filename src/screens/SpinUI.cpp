/*
 * Runs the reward spin: a strip of cards scrolls, a reward is drawn, and the strip halts with that
 * reward's card on the marker. ShowStart fits the reward types to the player's progress and builds
 * the cards. A button then starts Spin, which scrolls for kMoveSeconds and hands over to
 * StopAndAward for the draw, the halt and the grant. Cards and records are matched by ID, and the
 * cards have to be rebuilt after a record's type changes. Hiding or destroying the popup stops the
 * routine and gives the buttons back.
 */
#include "screens/SpinUI.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/audio/SoundController.h"
#include "core/data/DataManager.h"
#include "core/data/GameCatalogue.h"
#include "core/ui/Helpers.h"
#include "core/ui/ScreenParts.h"
#include "core/ui/UIManager.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tween/TweenManager.h"
#include "screens/ReceiveUI.h"
#include "screens/Rotation.h"
#include "screens/ScreenButtons.h"
#include "screens/ShowRewardUI.h"
#include "screens/SpinItem.h"
#include "services/ads/AdsController.h"

namespace Orvane {

namespace {

void Play(Sound sound) {
  if (SoundController* sounds = SoundController::Instance()) sounds->PlaySound(sound);
}

float CardX(const engine::Ref<engine::RectTransform>& card) { return card ? card->anchoredPosition().x : 0; }

}  // namespace

void SpinUI::BindParts(const ScreenParts& parts) {
  btnSpin = parts.Get<engine::Button>("btnSpin");
  btnAds = parts.Get<engine::Button>("btnAds");
  btnClose = parts.Get<engine::Button>("btnClose");
  btnInfoSpin = parts.Get<engine::Button>("btnInfoSpin");
  SpinReward = parts.Object("Strip/SpinReward");
  SpinAnim = parts.Get<engine::Animator>("Strip");
  if (engine::GameObject* card = parts.Object("SpinItemPrefab")) {
    // The card in the layout serves only as a template: a detached clone is kept and the original
    // is removed from the screen.
    SpinItemPrefab = engine::GameObject::CloneDetached(*card);
    engine::GameObject::DestroyImmediate(card);
    // BuildCards calls InitData on its instances without binding them, so they rely on the parts
    // bound here on the template.
    SpinItemPrefab->AddComponent<SpinItem>()->BindParts(ScreenParts(SpinItemPrefab.get()));
  }
  spinData = GameCatalogue::Default()->spinRewards;
}

void SpinUI::SetupButtons() {
  PopupBase::SetupButtons();
  ScreenButtons::OnClick(btnSpin.Get(), this, &SpinUI::OnSpin);
  ScreenButtons::OnClick(btnClose.Get(), this, &SpinUI::OnClose);
  ScreenButtons::OnClick(btnAds.Get(), this, &SpinUI::BtnAdsSpinClick);
  ScreenButtons::OnClick(btnInfoSpin.Get(), this, &SpinUI::OnClickInfoSpin);
  ButtonInteract(true);
}

void SpinUI::ShowStart() {
  PopupBase::ShowStart();
  InitItemSpin();
  UpdateBtn();
}

void SpinUI::HideStart() {
  PopupBase::HideStart();
  StopSpin();
}

void SpinUI::OnDestroy() {
  StopSpin();
  PopupBase::OnDestroy();
}

// Shows one of the two spin buttons: the free one until isDailySpin is set, then the ad one.
// Without a player the free spin counts as unused.
void SpinUI::UpdateBtn() {
  const bool usedToday = _player && _player->isDailySpin;
  Helpers::SetActive(btnSpin, !usedToday);
  Helpers::SetActive(btnAds, usedToday);
}

void SpinUI::ButtonInteract(bool active) {
  if (btnSpin) btnSpin->interactable = active;
  if (btnAds) btnAds->interactable = active;
}

void SpinUI::OnSpin() {
  // StartSpin leaves a running spin alone, so the state before the call tells whether this click
  // started one. Only then may it be marked as the free spin.
  const bool started = !isSpinning;
  StartSpin();
  if (started && isSpinning && _player && !_player->isDailySpin) freeSpinRunning_ = true;
  UpdateBtn();
}

void SpinUI::BtnAdsSpinClick() {
  AdsController* ads = AdsController::Instance();
  if (!ads || isSpinning) return;
  // The ad can finish after the popup is gone, hence the Ref tested in the callback.
  engine::Ref<SpinUI> self(this);
  ads->ShowReward(ADTYPE::SPIN, [self] {
    if (self) self->OnAdsSpin();
  });
}

void SpinUI::OnClickInfoSpin() {
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopup<ShowRewardUI>(false);
}

void SpinUI::StartSpin() {
  Helpers::SetActive(btnClose, false);
  if (isSpinning) return;
  isSpinning = true;
  ButtonInteract(false);
  if (SpinAnim) SpinAnim->Play("SpinRun");
  // An earlier routine is stopped first, so that two of them never move the same cards.
  StopRoutine(movementCoroutine);
  movementCoroutine = StartRoutine(Spin());
}

engine::Routine SpinUI::Spin() {
  float elapsed = 0;
  while (elapsed < kMoveSeconds) {
    const float dt = engine::Time::deltaTime();
    for (const auto& card : spinItems) {
      // Scaling by the frame time keeps the speed independent of the frame rate: at a kSpeed of
      // 1000, a frame of 0.02 s moves a card by 20.
      if (card) card->SetAnchoredPosition({card->anchoredPosition().x - kSpeed * dt, itemY});
    }
    Wrap(true);
    elapsed += dt;
    co_await engine::NextFrame{};
  }
  co_await StopAndAward();
}

engine::Routine SpinUI::StopAndAward() {
  // The reward is drawn only after the scrolling, and the strip is then made to stop at its card.
  rewwardID = RandomReward();
  auto drawn = std::ranges::find_if(spinItems, [this](const engine::Ref<engine::RectTransform>& card) {
    auto* item = card ? card->GetComponent<SpinItem>() : nullptr;
    return item && item->rewardID == rewwardID;
  });
  if (drawn == spinItems.end()) {
    engine::Log::Warning("not found rewardID = " + std::to_string(rewwardID));
  } else {
    engine::RectTransform* target = drawn->Get();
    Wrap(false);
    // A card left of the marker is moved one strip length to the right, so the final slide still
    // runs leftwards. With a marker at 300, a width of 200 and 5 cards, a card at 100 goes to 1100
    // and the shift becomes 800.
    if (target->anchoredPosition().x < kMarkerX) {
      target->SetAnchoredPosition({target->anchoredPosition().x + itemWidth * static_cast<float>(itemCount), itemY});
    }
    // The same shift is applied to each card, which keeps the distances between them during the
    // slide.
    const float shift = target->anchoredPosition().x - kMarkerX;
    auto& tweens = engine::Engine::Current().Get<engine::TweenManager>();
    for (const auto& card : spinItems) {
      if (!card) continue;
      engine::Ref<engine::RectTransform> rect = card;
      tweens
          .TweenVec2(card->anchoredPosition(), {card->anchoredPosition().x - shift, itemY}, 0.5f,
                     [rect](engine::Vec2 position) {
                       if (rect) rect->SetAnchoredPosition(position);
                     })
          .SetEase(engine::Ease::OutCubic)
          .SetTarget(card.Get());
    }
    // Equals the duration of the tweens above, so the cards have arrived before Wrap moves any of
    // them; change both together.
    co_await engine::WaitForSeconds{0.5f};
    Wrap(false);
    co_await engine::WaitForSeconds{0.15f};
    if (SpinAnim) SpinAnim->Play("SpinDone");
    Play(Sound::Spin_Flash);
  }
  // Reached whether or not a card was found, so the buttons come back in both cases.
  co_await engine::WaitForSeconds{0.6f};
  ButtonInteract(true);
  isSpinning = false;

  co_await engine::WaitForSeconds{0.5f};
  UIManager* ui = UIManager::Instance();
  const RewardModel* selected = GetSelectedReward();
  if (!selected) {
    engine::Log::Error("Failed to find selected reward data!");
    if (ReceiveUI* receive = ui ? ui->GetUI<ReceiveUI>() : nullptr) receive->ShowEmpty();
    Helpers::SetActive(btnClose, true);
    freeSpinRunning_ = false;
    co_return;
  }
  // A copy, because ChangeFirst below may rewrite the type of the very record that selected points
  // to, while the bike test needs the type that was won.
  const RewardModel prize = selected->clone();
  DataManager* manager = data();
  // What the spin uses up is marked before the grant, whose save then holds both.
  const bool firstSpin = _player && !_player->isFirstSpin;
  if (_player) {
    // The free spin is used up only here, so one cut short by hiding the popup is not lost. A spin
    // paid by an ad does not set the flag.
    if (freeSpinRunning_) _player->isDailySpin = true;
    _player->isFirstSpin = true;
  }
  freeSpinRunning_ = false;
  if (ui) ui->ShowReward(prize);
  if (SpinAnim) SpinAnim->Play("SpinRun");
  Helpers::SetActive(btnClose, true);
  if (manager) manager->Save();
  // After the first spin the glove record turns to cash, and a bike that was won turns to gold.
  // The cards are rebuilt only if a record really changed.
  if (firstSpin && ChangeFirst(REWARD_TYPE::GLOVE, REWARD_TYPE::CASH)) BuildCards();
  if (prize.Type == REWARD_TYPE::BIKE && ChangeFirst(REWARD_TYPE::BIKE, REWARD_TYPE::GOLD)) BuildCards();
  UpdateBtn();
}

// Makes the strip endless: a card more than one width left of 0 goes behind the rightmost one.
// With a width of 200 and cards at -210, -10, 190 and 390, the first moves to 590.
void SpinUI::Wrap(bool withSound) {
  for (const auto& card : spinItems) {
    if (!card || card->anchoredPosition().x >= -itemWidth) continue;
    float largest = card->anchoredPosition().x;
    for (const auto& other : spinItems) largest = std::max(largest, CardX(other));
    card->SetAnchoredPosition({largest + itemWidth, itemY});
    if (withSound) Play(Sound::Spin_Spin);
  }
}

int SpinUI::RandomReward() {
  if (!spinData || spinData->listItems.empty()) {
    // Without records the first card's id is used, or 0 when there is no card; ValidData accepts
    // only ids above 0.
    auto* first = spinItems.empty() || !spinItems.front() ? nullptr : spinItems.front()->GetComponent<SpinItem>();
    return first ? first->rewardID : 0;
  }
  const std::vector<RewardModel>& records = spinData->listItems;
  // The first spin skips the weights and yields the glove, provided the data holds one.
  if (_player && !_player->isFirstSpin) {
    auto glove = std::ranges::find(records, REWARD_TYPE::GLOVE, &RewardModel::Type);
    if (glove != records.end()) return glove->ID;
  }
  const float total = GetTotalRewardRate();
  // Without any positive total there is nothing to weigh by, so a record is picked by index
  // instead.
  if (total <= 0) return records[static_cast<size_t>(random->Range(0, static_cast<int>(records.size())))].ID;
  return records[PickByWeight(records, random->Range(0.0f, total))].ID;
}

// Walks the running sum until it reaches r. With rates 10, 30 and 60 the sums are 10, 40 and 100,
// so r = 35 picks index 1 and r = 10 still picks index 0. If rounding leaves r above the last sum,
// the last record is taken.
size_t SpinUI::PickByWeight(const std::vector<RewardModel>& records, float r) {
  float sum = 0;
  for (size_t i = 0; i < records.size(); ++i) {
    sum += records[i].RewardRate;
    if (sum >= r) return i;
  }
  return records.empty() ? 0 : records.size() - 1;
}

// The result points into the record list, so later edits of that record show through it; null
// means that no record has the drawn id.
const RewardModel* SpinUI::GetSelectedReward() const {
  if (!spinData) return nullptr;
  auto found = std::ranges::find(spinData->listItems, rewwardID, &RewardModel::ID);
  return found == spinData->listItems.end() ? nullptr : &*found;
}

void SpinUI::StopSpin() {
  StopRoutine(movementCoroutine);
  isSpinning = false;
  freeSpinRunning_ = false;
  // The routine and flags are reset even when no engine is current, but KillCardTweens needs one
  // for its tween manager.
  if (!engine::Engine::TryCurrent()) return;
  KillCardTweens();
  ButtonInteract(true);
  Helpers::SetActive(btnClose, true);
}

void SpinUI::OnClose() {
  Rotation::BlockDrag(false);
  Hide();
}

float SpinUI::GetTotalRewardRate() const {
  float total = 0;
  if (spinData) {
    for (const RewardModel& record : spinData->listItems) total += record.RewardRate;
  }
  return total;
}

void SpinUI::LogRewardRates() const {
  if (!spinData) return;
  const float total = GetTotalRewardRate();
  engine::Log::Info("=== Reward Rates Info ===");
  for (size_t i = 0; i < spinData->listItems.size(); ++i) {
    const RewardModel& record = spinData->listItems[i];
    char percentage[32];
    // A rate of 20 in a total of 80 prints as 25.0; the test on total avoids a division by zero.
    std::snprintf(percentage, sizeof percentage, "%.1f", total > 0 ? record.RewardRate / total * 100 : 0.0f);
    engine::Log::Info("Item " + std::to_string(i) + ": ID=" + std::to_string(record.ID) +
                      ", Rate=" + std::to_string(record.RewardRate) + ", Percentage=" + percentage + "%");
  }
  engine::Log::Info("Total Rate: " + std::to_string(total));
  engine::Log::Info("========================");
}

bool SpinUI::ValidData() const {
  if (!spinData) {
    engine::Log::Error("SpinData is null!");
    return false;
  }
  if (spinData->listItems.empty()) {
    engine::Log::Error("SpinData has no items!");
    return false;
  }
  // The loop goes on after a bad id, so one run logs all of them.
  bool valid = true;
  for (size_t i = 0; i < spinData->listItems.size(); ++i) {
    const int id = spinData->listItems[i].ID;
    if (id > 0) continue;
    engine::Log::Error("SpinData item at index " + std::to_string(i) + " has invalid ID: " + std::to_string(id));
    valid = false;
  }
  return valid;
}

// Gives null for an index past the end, which lets the callers skip a rule whose record does not
// exist.
RewardModel* SpinUI::Record(size_t index) {
  return spinData && index < spinData->listItems.size() ? &spinData->listItems[index] : nullptr;
}

// Edits the first record of the given type in place and reports whether there was one, so callers
// know if the cards are out of date.
bool SpinUI::ChangeFirst(REWARD_TYPE from, REWARD_TYPE to) {
  if (!spinData) return false;
  auto found = std::ranges::find(spinData->listItems, from, &RewardModel::Type);
  if (found == spinData->listItems.end()) return false;
  found->Type = to;
  return true;
}

void SpinUI::InitItemSpin() {
  if (!ValidData()) {
    engine::Log::Error("Invalid spin data, cannot initialize spin items!");
    return;
  }
  // Rules that name a record the data lacks are skipped.
  if (_player && !_player->isFirstSpin) {
    // The second record becomes the glove that RandomReward looks for on the first spin; only its
    // type changes.
    if (RewardModel* glove = Record(1)) glove->Type = REWARD_TYPE::GLOVE;
  } else {
    ChangeFirst(REWARD_TYPE::GLOVE, REWARD_TYPE::CASH);
  }
  if (RewardModel* bikeRecord = Record(3)) {
    DataManager* manager = data();
    const BikeModel* bike = manager ? manager->GetBike(bikeRecord->TargetID, 0) : nullptr;
    // The bike is offered only while it exists and is still locked; otherwise the record pays
    // gold.
    bikeRecord->Type = bike && !bike->Unlock ? REWARD_TYPE::BIKE : REWARD_TYPE::GOLD;
  }
  BuildCards();
}

void SpinUI::BuildCards() {
  // Has to come before spinItems is cleared, since that list is how the old cards' tweens are
  // found.
  KillCardTweens();
  if (SpinReward) {
    for (const auto& child : SpinReward->children()) engine::GameObject::Destroy(child.get());
  }
  spinItems.clear();
  // The old cards are already dropped by now, so a failure here leaves the strip empty.
  if (!spinData || spinData->listItems.empty() || !SpinReward || !SpinItemPrefab) {
    engine::Log::Warning("SpinData is null or empty!");
    return;
  }
  const std::vector<RewardModel>& records = spinData->listItems;
  for (size_t i = 0; i < records.size(); ++i) {
    engine::GameObject* object = engine::GameObject::Instantiate(*SpinItemPrefab, SpinReward.Get());
    object->SetActive(true);
    auto* item = object->GetComponent<SpinItem>();
    item->InitData(records[i]);
    item->rewardID = records[i].ID;
    object->SetName("SpinItem_" + std::string(EnumName(records[i].Type)) + "_" + std::to_string(records[i].Value));
    auto* rect = object->GetComponent<engine::RectTransform>();
    // Cards are laid out from centerX to the right: with a centerX of 0 and a width of 200, the
    // first three stand at 0, 200 and 400.
    rect->SetAnchoredPosition({centerX + itemWidth * static_cast<float>(i), itemY});
    spinItems.emplace_back(rect);
  }
  // StopAndAward multiplies this by itemWidth to get the length of the strip, so it has to match
  // the number of cards built.
  itemCount = static_cast<int>(records.size());
}

void SpinUI::KillCardTweens() {
  auto& tweens = engine::Engine::Current().Get<engine::TweenManager>();
  for (const auto& card : spinItems) {
    if (card) tweens.KillTarget(card.Get());
  }
}

void SpinUI::Refs(engine::RefVisitor& visit) {
  visit(btnSpin);
  visit(btnAds);
  visit(btnClose);
  visit(btnInfoSpin);
  visit(SpinReward);
  visit(SpinAnim);
  visit(spinItems);
}

}  // namespace Orvane
