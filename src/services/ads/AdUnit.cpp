/*
 * Supplies the shared steps of an ad load: MayRequest decides whether to send, BeginRequest starts
 * the clock and MoveToNextId picks the next id after a failure. Network answers go through OnMain,
 * which drops them once the controller is gone.
 */
#include "services/ads/AdUnit.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/tween/TweenManager.h"
#include "platform/ads/LocalAdNetwork.h"
#include "services/ads/AdsController.h"

namespace Orvane {

void AdUnit::Attach(AdsController& owner, platform::LocalAdNetwork& network) {
  owner_ = &owner;
  network_ = &network;
  ownerRef_ = &owner;
}

void AdUnit::Log(const std::string& line) const {
  if (owner_ && owner_->logDebug) engine::Log::Info(logPrefix + line);
}

void AdUnit::LogError(const std::string& line) const {
  if (owner_ && owner_->logDebug) engine::Log::Error(logPrefix + line);
}

void AdUnit::OnMain(std::function<void()> work) const {
  network_->ExecuteInUpdate([owner = ownerRef_, work = std::move(work)] {
    if (owner) work();
  });
}

double AdUnit::Now() { return engine::Engine::Current().time().unscaledTime; }

// With 3 ids, the cap on, failCount 3 and cappingTime 30, a call 20 s after the last load is
// refused; one at 31 s clears the count and passes. A reset of retry sticks even when the cap
// refuses.
bool AdUnit::MayRequest(bool reset, int& retry, size_t idCount) {
  if (reset) retry = 0;
  if (retry < 0 || static_cast<size_t>(retry) >= idCount) return false;
  if (cappingFail && static_cast<size_t>(failCount) >= idCount) {
    if (Now() - timeLoad <= cappingTime) return false;
    failCount = 0;
  }
  return true;
}

int AdUnit::BeginRequest(std::function<void()> onTimeout) {
  isLoading = true;
  timeLoad = Now();
  // Each request gets a new number, so an old request's time-out cannot fail a later one.
  const int ticket = ++ticket_;
  engine::Ref<AdsController> owner = ownerRef_;
  engine::Engine::Current().Get<engine::TweenManager>().DelayedCall(
      kLoadTimeoutSeconds,
      [this, owner, ticket, onTimeout = std::move(onTimeout)] {
        if (owner && IsCurrent(ticket) && isLoading) onTimeout();
      },
      true);
  return ticket;
}

// With 3 ids the index goes 0, 1, 2; at 2 it stays there and the result is false.
bool AdUnit::MoveToNextId(int& retry, size_t idCount) {
  if (static_cast<size_t>(retry + 1) >= idCount) return false;
  ++retry;
  return true;
}

}  // namespace Orvane
