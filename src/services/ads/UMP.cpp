/*
 * Runs one consent gathering at a time: DOGatherConsent asks the consent service for an update and
 * waits, and the answer, the closing of the form or the time-out clears isChecking. Answers go
 * through OnMain, so OnUpdateAnswered and OnFormDismissed touch the shared fields on the main
 * thread. updateTicket_ decides whether the answer or the time-out settles an update; the later
 * one finds a changed number and does nothing. The ad routine held in OnCanRequestAd is started by
 * StartCanRequestAd or awaited at the end of DOGatherConsent, whichever takes it first.
 */
#include "services/ads/UMP.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "services/analytics/FirebaseLogger.h"

namespace Orvane {

platform::LocalConsent& UMP::Consent() { return platform::LocalConsent::Current(); }

bool UMP::CanRequestAds() const { return Consent().CanRequestAds(); }

std::string UMP::StatusName() const { return platform::ConsentStatusName(Consent().status()); }

std::string UMP::Status() const {
  std::string name = StatusName();
  // The unsigned char parameter matters: std::toupper is undefined for negative values, which a
  // plain char above 127 can be.
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::toupper(c); });
  return name;
}

void UMP::Awake() {
  PersistentSingleton::Awake();
  // IsInstance is asked after the base Awake, and an object that is not the instance leaves the
  // button alone.
  if (!IsInstance() || !buttonReset) return;
  engine::Ref<UMP> self(this);
  buttonReset->onClick.Subscribe([self] {
    if (self) self->ResetConsentInformation();
  });
}

std::function<void(std::optional<platform::ConsentError>)> UMP::OnMain(
    std::function<void(UMP&, const std::optional<platform::ConsentError>&)> work) {
  engine::Ref<UMP> self(this);
  engine::MainThreadDispatcher& dispatcher = engine::Engine::Current().dispatcher();
  // The callback may run on the service's thread, so it only queues; self is tested later, inside
  // the queued work. The dispatcher is held by reference and must outlive pending answers.
  return [self, &dispatcher, work](std::optional<platform::ConsentError> error) {
    dispatcher.Enqueue([self, work, error] {
      if (self) work(*self, error);
    });
  };
}

engine::Routine UMP::DOGatherConsent(engine::Routine onCanRequestAd) {
  // A second call ends here before it can replace the running gathering's routine; its own routine
  // is not stored.
  if (isChecking) {
    engine::Log::Error(logPrefix + Status() + " CHECKING");
    co_return;
  }
  OnCanRequestAd = std::move(onCanRequestAd);
  isChecking = true;

  platform::ConsentRequest request;
  if (debugGeography != platform::DebugGeography::Disabled) {
    request.underAgeOfConsent = false;
    request.debug = platform::ConsentDebugSettings{debugGeography, testDeviceIds};
  }
  engine::Log::Info(logPrefix + Status() + " --> UPDATE");
  // The first gathering takes ticket 1. Its answer raises the counter to 2, so the time-out that
  // wakes with 1 finds a mismatch and ends.
  const int ticket = ++updateTicket_;
  Consent().Update(request, OnMain([ticket](UMP& ump, const auto& error) { ump.OnUpdateAnswered(ticket, error); }));
  engine::Log::Info(logPrefix + Status() + " --> WAIT!");
  StartRoutine(UpdateTimeout(ticket));

  // Either condition ends the wait: isChecking is cleared, or the status leaves Required and
  // Unknown while isChecking is still true.
  while (isChecking && (Consent().status() == platform::ConsentStatus::Required ||
                        Consent().status() == platform::ConsentStatus::Unknown)) {
    co_await engine::NextFrame{};
  }

  FirebaseLogger::RegularEvent("ump_status_" + StatusName());
  engine::Log::Info(logPrefix + Status());
  // This is reached after a failed update too, so the routine still runs then if ads may be
  // requested. Otherwise it stays stored until the next gathering replaces it.
  if (!CanRequestAds() || !OnCanRequestAd) co_return;
  engine::Routine routine = std::move(*OnCanRequestAd);
  // Emptied before the await, because an answer handled while this coroutine is suspended may call
  // StartCanRequestAd.
  OnCanRequestAd.reset();
  co_await std::move(routine);
}

void UMP::OnUpdateAnswered(int ticket, const std::optional<platform::ConsentError>& error) {
  if (ticket != updateTicket_ || !isChecking) return;
  ++updateTicket_;  // answered: the time-out no longer applies (a form may take its time)
  if (error) {
    engine::Log::Error(logPrefix + Status() + " --> " + error->message);
    FirebaseLogger::RegularEvent("ump_update_error_" + StatusName());
    isChecking = false;
    HasUnknownError = true;
    return;
  }
  if (CanRequestAds()) {
    engine::Log::Info(logPrefix + "Update " + Status() + " -- Consent has already been gathered or not required");
    FirebaseLogger::RegularEvent("ump_update_success_" + StatusName());
    isChecking = false;
    StartCanRequestAd();
    return;
  }
  engine::Log::Info(logPrefix + Status() + " --> LOAD AND SHOW ConsentForm If Required");
  FirebaseLogger::RegularEvent("ump_loadshow");
  // isChecking stays true while the form is handled, so DOGatherConsent keeps waiting as long as
  // the status is Required or Unknown.
  Consent().LoadAndShowFormIfRequired(OnMain([](UMP& ump, const auto& error) { ump.OnFormDismissed(error); }));
}

// Ends the wait on success and on error alike. It does not start the ad routine; the end of
// DOGatherConsent does that if ads may be requested.
void UMP::OnFormDismissed(const std::optional<platform::ConsentError>& error) {
  if (error) {
    engine::Log::Error(logPrefix + Status() + " --> " + error->message);
    FirebaseLogger::RegularEvent("ump_loadshow_error");
    HasUnknownError = true;
  } else {
    engine::Log::Info(logPrefix + Status() + " --> LOAD AND SHOW SUCCESS");
    FirebaseLogger::RegularEvent("ump_loadshow_success");
  }
  isChecking = false;
}

// The routine is taken when it starts, so that it runs once even though two steps hand it on.
void UMP::StartCanRequestAd() {
  if (!OnCanRequestAd) return;
  engine::Routine routine = std::move(*OnCanRequestAd);
  OnCanRequestAd.reset();
  StartRoutine(std::move(routine));
}

engine::Routine UMP::UpdateTimeout(int ticket) {
  co_await engine::WaitForSecondsRealtime{kUpdateTimeoutSeconds};
  if (ticket != updateTicket_ || !isChecking) co_return;
  // Makes an answer that arrives after the time-out stale, so that OnUpdateAnswered ignores it.
  ++updateTicket_;
  engine::Log::Error(logPrefix + Status() + " --> no answer from the consent service in time");
  FirebaseLogger::RegularEvent("ump_update_error_" + StatusName());
  isChecking = false;
  HasUnknownError = true;
}

void UMP::ShowPrivacyOptionsForm(engine::Button* privacyButton, std::function<void(const std::string&)> onComplete) {
  engine::Log::Info(logPrefix + "Showing privacy options form...");
  FirebaseLogger::RegularEvent("ump_option_show");
  engine::Ref<engine::Button> button(privacyButton);
  Consent().ShowPrivacyOptionsForm(OnMain([button, onComplete](UMP& ump, const auto& error) {
    if (error) {
      engine::Log::Error(ump.logPrefix + "Showing privacy options form - ERROR " + error->message);
      if (onComplete) onComplete(error->message);
      FirebaseLogger::RegularEvent("ump_option_show_error");
      return;
    }
    // The requirement is read again after the form closes. On an error the button keeps its state,
    // because that branch has already returned.
    if (button) button->interactable = Consent().privacyOptionsRequirement() == platform::PrivacyOptionsRequirement::Required;
    engine::Log::Info(ump.logPrefix + "Showing privacy options form - SUCCESS");
    if (onComplete) onComplete("");
    FirebaseLogger::RegularEvent("ump_option_show_success");
  }));
}

void UMP::ResetConsentInformation() {
  FirebaseLogger::RegularEvent("ump_reset");
  Consent().Reset();
}

}  // namespace Orvane
