/*
 * Turns a bike's upgrade levels into four figures and shows them as numbers and as bars measured
 * against the best of the catalogue. BindParts comes first, then GetMaxFactor, which sets the full
 * length of each bar, and then SetBikeInfo for each bike to show. StatsOf does the arithmetic for
 * both the shown bike and the maxima, so the two stay comparable.
 */
#include "screens_earlier/UIBikeFactor.h"

#include <algorithm>
#include <cmath>

#include "core/data/DataManager.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "ride/progression/UpgradeBikeManager.h"
#include "screens_earlier/EarlierUi.h"

namespace Orvane {

namespace {

// Gives null when the child or its component is absent; the text writes and AnimateBar accept that
// and skip the widget.
template <class T>
T* Part(engine::GameObject& panel, const std::string& path) {
  engine::GameObject* object = panel.FindChild(path);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void UIBikeFactor::BindParts() {
  engine::GameObject& panel = *gameObject();
  txtName = Part<engine::Text>(panel, "TxtName");
  txtExtraLive = Part<engine::Text>(panel, "TxtExtraLive");
  txtPower = Part<engine::Text>(panel, "Power/Value");
  txtHandling = Part<engine::Text>(panel, "Handling/Value");
  txtBraking = Part<engine::Text>(panel, "Braking/Value");
  txtMaxSpeed = Part<engine::Text>(panel, "MaxSpeed/Value");
  slidePower = Part<engine::Image>(panel, "Power/Bar/Fill");
  slideHandling = Part<engine::Image>(panel, "Handling/Bar/Fill");
  slideBraking = Part<engine::Image>(panel, "Braking/Bar/Fill");
  slideMaxSpeed = Part<engine::Image>(panel, "MaxSpeed/Bar/Fill");
}

// Passes every widget reference of the panel to the visitor; a new reference field needs its own
// line here to be visited too.
void UIBikeFactor::Refs(engine::RefVisitor& visit) {
  visit(txtName);
  visit(txtExtraLive);
  visit(txtPower);
  visit(txtHandling);
  visit(txtBraking);
  visit(txtMaxSpeed);
  visit(slidePower);
  visit(slideHandling);
  visit(slideBraking);
  visit(slideMaxSpeed);
}

UIBikeFactor::Stats UIBikeFactor::StatsOf(const BikeModel& bike) {
  Stats stats;
  stats.maxSpeed = UpgradeBikeManager::CurBikeFactor(bike, UPGRADE_TYPE::MaxSpeed);
  // The sum is rounded up to a whole number. A top speed of 201 and a power factor of 50 give
  // 160.8 + 60 = 220.8, shown as 221. A top speed upgrade can thus raise the power figure as well.
  const double power = stats.maxSpeed * 0.8 + UpgradeBikeManager::CurBikeFactor(bike, UPGRADE_TYPE::Power) * 1.2;
  stats.power = static_cast<int>(std::ceil(power));
  stats.handling = UpgradeBikeManager::CurBikeFactor(bike, UPGRADE_TYPE::Handling);
  stats.braking = UpgradeBikeManager::CurBikeFactor(bike, UPGRADE_TYPE::Brake);
  return stats;
}

UIBikeFactor::Stats UIBikeFactor::MaxStatsOf(const BikeModel& bike) {
  // Works on a copy, so the raised levels never reach the catalogue entry.
  BikeModel best = bike;
  best.CurLvPower = best.CurLvHandling = best.CurLvBrake = best.CurLvSpeed = bike.MaxLvUpgrade;
  return StatsOf(best);
}

// Starts from the maxima already held, so a repeated call can raise them but not lower them. Until
// it has run with a bike list they are 0, and AnimateBar draws the bars empty.
void UIBikeFactor::GetMaxFactor() {
  DataManager* data = DataManager::Instance();
  std::vector<BikeModel>* bikes = data ? data->GetBikeList() : nullptr;
  if (!bikes) return;
  for (const BikeModel& bike : *bikes) {
    const Stats best = MaxStatsOf(bike);
    mPower = std::max(mPower, static_cast<float>(best.power));
    mHandling = std::max(mHandling, static_cast<float>(best.handling));
    mBraking = std::max(mBraking, static_cast<float>(best.braking));
    mMaxSpeed = std::max(mMaxSpeed, static_cast<float>(best.maxSpeed));
  }
}

void UIBikeFactor::SetBikeInfo(int id) {
  DataManager* data = DataManager::Instance();
  std::vector<BikeModel>* bikes = data ? data->GetBikeList() : nullptr;
  if (!bikes) return;
  auto bike = std::ranges::find(*bikes, id, &BikeModel::ID);
  // An unknown id leaves the panel and curBike as they were.
  if (bike == bikes->end()) return;
  curBike = id;
  const Stats stats = StatsOf(*bike);
  EarlierUi::SetText(txtName.Get(), bike->Name);
  EarlierUi::SetText(txtExtraLive.Get(), std::to_string(bike->extraLive));
  EarlierUi::SetText(txtPower.Get(), std::to_string(stats.power));
  EarlierUi::SetText(txtHandling.Get(), std::to_string(stats.handling));
  EarlierUi::SetText(txtBraking.Get(), std::to_string(stats.braking));
  EarlierUi::SetText(txtMaxSpeed.Get(), std::to_string(stats.maxSpeed));
  AnimateBar(slidePower.Get(), static_cast<float>(stats.power), mPower, true);
  AnimateBar(slideHandling.Get(), static_cast<float>(stats.handling), mHandling, false);
  AnimateBar(slideBraking.Get(), static_cast<float>(stats.braking), mBraking, false);
  AnimateBar(slideMaxSpeed.Get(), static_cast<float>(stats.maxSpeed), mMaxSpeed, false);
}

void UIBikeFactor::AnimateBar(engine::Image* bar, float value, float maximum, bool eased) {
  if (!bar) return;
  // The test avoids dividing by zero, and the clamp keeps a value above the maximum at a full bar.
  // For example, 150 against 200 fills 0.75.
  const float fill = maximum > 0 ? std::clamp(value / maximum, 0.0f, 1.0f) : 0.0f;
  auto& tweens = engine::Engine::Current().Get<engine::TweenManager>();
  // Ends the bar's previous tween, so two quick choices don't leave two tweens writing the same
  // fill. The new one starts from the fill shown at that moment, without a jump back to zero.
  tweens.KillTarget(bar);
  engine::Ref<engine::Image> target(bar);
  tweens
      .TweenFloat([target] { return target ? target->fillAmount() : 0.0f; }, fill, animTime,
                  [target](float amount) {
                    if (target) target->SetFillAmount(amount);
                  })
      .SetEase(eased ? engine::Ease::OutQuad : engine::Ease::Linear)
      .SetUpdate(true)
      .SetTarget(bar);
}

}  // namespace Orvane
