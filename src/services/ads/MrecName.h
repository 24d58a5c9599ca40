/*
 * Numbers the slots explicitly, so that reordering the list leaves their values unchanged, and
 * gives each slot the text used in logs and analytics.
 */
#pragma once

namespace Orvane {

// The medium-rectangle ad slots.
enum class MrecName {
  None = 0,
  Mrec_Open = 1,
  Mrec_Start_Level = 2,
  Mrec_End_Level = 3,
  Mrec_Default = 4,
  Mrec_Daily = 5,
  Mrec_Spin = 6,
  Mrec_Exit = 7
};

inline const char* MrecNameText(MrecName name) {
  switch (name) {
    case MrecName::Mrec_Open: return "Mrec_Open";
    case MrecName::Mrec_Start_Level: return "Mrec_Start_Level";
    case MrecName::Mrec_End_Level: return "Mrec_End_Level";
    case MrecName::Mrec_Default: return "Mrec_Default";
    case MrecName::Mrec_Daily: return "Mrec_Daily";
    case MrecName::Mrec_Spin: return "Mrec_Spin";
    case MrecName::Mrec_Exit: return "Mrec_Exit";
    // Listed instead of a default label, so compilers that warn about unhandled enum values can
    // point out a new slot.
    case MrecName::None: break;
  }
  return "None";
}

}  // namespace Orvane
