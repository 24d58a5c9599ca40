#pragma once
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/core/Object.h"

namespace platform {
class LocalAdNetwork;
}

namespace Orvane {

class AdsController;

// What every ad unit shares: its controller, its log lines, the hand-off of the network's answers
// to the main thread, and the state of its waterfall (the id being tried, failures since the last
// success, the failure cap, and the time-out of a request the network never answers).
class AdUnit {
 public:
  static constexpr double kNeverLoaded = -std::numeric_limits<double>::infinity();
  // A request without an answer after this many real seconds counts as a failed load.
  static constexpr float kLoadTimeoutSeconds = 30;

  std::string logPrefix = "[AdsController] ";
  bool cappingFail = false;
  float cappingTime = 30;
  int failCount = 0;
  // Real seconds (the engine's unscaled clock) at the start of the last load.
  double timeLoad = kNeverLoaded;
  bool isLoading = false;

  // The controller holds its units in lists that stay as they are once it is awake.
  void Attach(AdsController& owner, platform::LocalAdNetwork& network);

 protected:
  AdsController& owner() const { return *owner_; }
  platform::LocalAdNetwork& network() const { return *network_; }
  void Log(const std::string& line) const;
  void LogError(const std::string& line) const;
  // Runs work on the main thread at the next frame, while the controller (and so the unit) lives.
  void OnMain(std::function<void()> work) const;
  static double Now();

  // Steps of a waterfall load before a request: false when none should be sent (no id left, or
  // the failure cap holds). retry is the unit's id index.
  bool MayRequest(bool reset, int& retry, size_t idCount);
  // Marks a request as sent and arms its time-out; onTimeout runs on the main thread unless the
  // request was answered first. Answers check their ticket with IsCurrent.
  int BeginRequest(std::function<void()> onTimeout);
  bool IsCurrent(int ticket) const { return ticket == ticket_; }
  // After a failed id: true when the index moved to a next id (the load stays running).
  bool MoveToNextId(int& retry, size_t idCount);

 private:
  AdsController* owner_ = nullptr;
  platform::LocalAdNetwork* network_ = nullptr;
  engine::Ref<AdsController> ownerRef_;
  int ticket_ = 0;
};

}  // namespace Orvane
