#pragma once
#include "core/data/IDataEvents.h"

namespace Orvane {

// The data manager's events, sent as regular analytics events.
class FirebaseDataEvents : public IDataEvents {
 public:
  static FirebaseDataEvents& Shared();
  void RegularEvent(const std::string& name) override;
};

}  // namespace Orvane
