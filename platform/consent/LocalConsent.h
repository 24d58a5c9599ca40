#pragma once
#include <atomic>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "platform/TimedWorker.h"

namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace platform {

enum class ConsentStatus { Unknown = 0, NotRequired = 1, Required = 2, Obtained = 3 };
enum class PrivacyOptionsRequirement { Unknown = 0, NotRequired = 1, Required = 2 };
enum class DebugGeography { Disabled = 0, EEA = 1, NotEEA = 2, RegulatedUSState = 3, Other = 4 };

struct ConsentDebugSettings {
  DebugGeography geography = DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
};

struct ConsentRequest {
  bool underAgeOfConsent = false;
  std::optional<ConsentDebugSettings> debug;
};

struct ConsentError {
  int code = 0;
  std::string message;
};

// How the consent service of this machine behaves.
enum class ConsentMode {
  NotRequired,  // no consent region: ads may be requested at once
  Required,     // a consent form is shown once (accept or decline)
  Silent        // the service never answers
};

const char* ConsentStatusName(ConsentStatus status);
std::optional<ConsentMode> ParseConsentMode(const std::string& text);

// The consent-management service, a service of the engine (Engine::Get<LocalConsent>()). It answers
// on its own worker thread; its form is a panel ("ConsentOverlay/ConsentForm" with "Accept" and
// "Decline" buttons). A declined form leaves ads off.
class LocalConsent {
 public:
  using Done = std::function<void(std::optional<ConsentError> error)>;
  static constexpr double kAnswerSeconds = 0.2;

  explicit LocalConsent(engine::Engine& engine);
  ~LocalConsent();

  static LocalConsent& Current();

  void SetMode(ConsentMode mode) { mode_ = mode; }
  TimedWorker& worker() { return worker_; }

  ConsentStatus status() const { return status_; }
  bool CanRequestAds() const { return canRequestAds_; }
  PrivacyOptionsRequirement privacyOptionsRequirement() const { return privacy_; }

  void Update(const ConsentRequest& request, Done onDone);
  // Shows the form when consent is required; onDismissed runs when it is answered.
  void LoadAndShowFormIfRequired(Done onDismissed);
  void ShowPrivacyOptionsForm(Done onDismissed);
  void Reset();

  // The player's answer to the form on screen (its buttons call it).
  void AnswerForm(bool accepted);
  bool formShown() const { return static_cast<bool>(formDone_); }

 private:
  void ShowForm(Done onDismissed);

  ConsentMode mode_ = ConsentMode::NotRequired;
  std::atomic<ConsentStatus> status_ = ConsentStatus::Unknown;
  std::atomic<bool> canRequestAds_ = false;
  std::atomic<PrivacyOptionsRequirement> privacy_ = PrivacyOptionsRequirement::Unknown;
  bool answered_ = false;
  bool accepted_ = false;
  Done formDone_;
  engine::Ref<engine::GameObject> form_;
  TimedWorker worker_;
};

}  // namespace platform
