#pragma once

namespace Orvane {

// The medium-rectangle ad slots.
enum class MrecName { None = 0, Mrec_Open = 1, Mrec_Default = 2, Mrec_End_Level = 3 };

}  // namespace Orvane
