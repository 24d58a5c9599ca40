#pragma once
#include <string>

namespace Orvane {

// The analytics events the data manager sends, implemented by the analytics layer.
class IDataEvents {
 public:
  virtual ~IDataEvents() = default;
  virtual void RegularEvent(const std::string& name) = 0;
};

}  // namespace Orvane
