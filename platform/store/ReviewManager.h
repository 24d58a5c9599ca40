#pragma once
#include <functional>
#include <string>

namespace Orvane {

enum class ReviewErrorCode { NoError = 0, PlayStoreNotFound = 1, ErrorRequestingFlow = 2, ErrorLaunchingFlow = 3 };

const char* ReviewErrorCodeName(ReviewErrorCode code);

// What a granted request hands to the launch.
struct ReviewInfo {
  bool valid = false;
};

// The store's in-app review flow: request a flow, then launch it. This desktop has no store, so
// by default a request answers PlayStoreNotFound; tests choose the store's answer. Requests and
// launches complete through their callbacks before returning.
class ReviewManager {
 public:
  enum class StoreAnswer {
    Unavailable,  // the request fails: no store here
    Reviewed,     // the flow launches and reports success
    Dismissed,    // the flow launches and reports no success
  };

  static inline StoreAnswer localAnswer = StoreAnswer::Unavailable;

  void RequestReviewFlow(const std::function<void(ReviewErrorCode, ReviewInfo)>& completed) const;
  // success: the player went through the review; done: the flow finished.
  void LaunchReviewFlow(const ReviewInfo& info, const std::function<void(bool success, bool done)>& completed) const;
};

}  // namespace Orvane
