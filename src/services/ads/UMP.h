#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/pool/PersistentSingleton.h"
#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "platform/consent/LocalConsent.h"

namespace Orvane {

// Gathers the user's consent before any ad is requested: updates the consent information, shows
// the consent form when one is required, then runs the ad start-up routine when ads may be
// requested. An update that is not answered in kUpdateTimeoutSeconds counts as failed.
class UMP : public PersistentSingleton<UMP> {
 public:
  static constexpr float kUpdateTimeoutSeconds = 10;

  std::string logPrefix = "UMP ";
  bool HasUnknownError = false;
  platform::DebugGeography debugGeography = platform::DebugGeography::Disabled;
  std::vector<std::string> testDeviceIds;
  engine::Ref<engine::Button> buttonReset;
  // The ad start-up routine of the running gathering, until it is started.
  std::optional<engine::Routine> OnCanRequestAd;
  // A gathering is waiting for the consent service.
  bool isChecking = false;

  bool CanRequestAds() const;

  void Awake() override;
  engine::Routine DOGatherConsent(engine::Routine onCanRequestAd);
  // onComplete gets the error message, or empty text.
  void ShowPrivacyOptionsForm(engine::Button* privacyButton, std::function<void(const std::string&)> onComplete);
  void ResetConsentInformation();

  void Refs(engine::RefVisitor& visit) override {
    PersistentSingleton::Refs(visit);
    visit(buttonReset);
  }

 private:
  static platform::LocalConsent& Consent();
  std::string Status() const;
  std::string StatusName() const;
  void OnUpdateAnswered(int ticket, const std::optional<platform::ConsentError>& error);
  void OnFormDismissed(const std::optional<platform::ConsentError>& error);
  void StartCanRequestAd();
  engine::Routine UpdateTimeout(int ticket);
  // Runs work on the main thread; the consent service answers on its own thread.
  std::function<void(std::optional<platform::ConsentError>)> OnMain(
      std::function<void(UMP&, const std::optional<platform::ConsentError>&)> work);

  int updateTicket_ = 0;
};

}  // namespace Orvane
