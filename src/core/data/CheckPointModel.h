#pragma once
#include <cstdint>

namespace Orvane {

// A checkpoint along a road: where it is and the seconds it gives.
struct CheckPointModel {
  int32_t Id = 0;
  float Distance = 0;
  int32_t Time = 0;
};

}  // namespace Orvane
