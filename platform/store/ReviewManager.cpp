/*
 * Answers review requests and launches from the shared static localAnswer. A request passes on a
 * ReviewInfo that is valid unless the store is Unavailable, and the launch tests that flag before
 * it looks at the answer.
 */
#include "platform/store/ReviewManager.h"

namespace Orvane {

const char* ReviewErrorCodeName(ReviewErrorCode code) {
  switch (code) {
    case ReviewErrorCode::NoError:
      return "NoError";
    case ReviewErrorCode::PlayStoreNotFound:
      return "PlayStoreNotFound";
    case ReviewErrorCode::ErrorRequestingFlow:
      return "ErrorRequestingFlow";
    case ReviewErrorCode::ErrorLaunchingFlow:
      return "ErrorLaunchingFlow";
  }
  return "Unknown";
}

void ReviewManager::RequestReviewFlow(const std::function<void(ReviewErrorCode, ReviewInfo)>& completed) const {
  if (localAnswer == StoreAnswer::Unavailable) {
    completed(ReviewErrorCode::PlayStoreNotFound, ReviewInfo{});
  } else {
    // Reviewed and Dismissed are both granted here; they differ only in the success value of the
    // launch.
    completed(ReviewErrorCode::NoError, ReviewInfo{true});
  }
}

void ReviewManager::LaunchReviewFlow(const ReviewInfo& info,
                                     const std::function<void(bool success, bool done)>& completed) const {
  if (!info.valid) {
    completed(false, true);
    return;
  }
  completed(localAnswer == StoreAnswer::Reviewed, true);
}

}  // namespace Orvane
